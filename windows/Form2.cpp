/*
 * Qt widget form of the file picker, working directly on its controls. The constructor builds the
 * controls, fills the drive combo from DriveList and shows the working folder. showFolder cleans
 * the path, records it as the drive's current folder and refills the folder tree and the file
 * list. Each tree item carries its full path in UserRole data, so a double-click opens exactly the
 * path that was stored. Open shows a notice and converts the first selected name with progress. It
 * shows the outcome's messages and, only for a converted, readable file with records, emits
 * converted and hides; Cancel emits cancelled and hides.
 */
#include "windows/Form2.h"

#include "platform/MessageBoxes.h"
#include "windows/ConversionRun.h"
#include "windows/FolderListing.h"
#include "windows/KeptOutput.h"
#include "windows/ProgramIcon.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace tarnivo {

namespace {

constexpr const char* kExportPattern = "*.kivel";

// A folder list shows the path and the subfolders always open, without
// the tree's branch lines and expansion marks.
class FolderTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Drawing nothing here removes the branch lines and expansion marks beside each entry.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override { }
};

} // namespace

Form2::Form2(KeptOutput& output, MessageBoxes& messageBoxes, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_output(output)
    , m_messageBoxes(messageBoxes)
    , m_drives(DriveList::mountedRoots())
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("OPEN FILES ENDING IN .KIVEL: EXPORT AS SUMMARY FROM NET STUMBLER"));
    setWindowIcon(programIcon());
    // Closing deletes the window and its state, while the hide() used by Open and Cancel keeps
    // both.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(489, 320);
    createControls();

    const QString workingFolder = QDir::currentPath();
    for (const QString& root : m_drives.roots())
        m_driveList->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root);
    m_drive = m_drives.driveOf(workingFolder);
    // indexOf gives -1 when m_drive is not among the roots, which leaves the combo with no current
    // item.
    m_driveList->setCurrentIndex(m_drives.roots().indexOf(m_drive));
    // This comes last because it needs the controls and m_drive set above.
    showFolder(workingFolder);
}

void Form2::createControls()
{
    // In their tab order: Open first, which has the focus when first shown.
    m_openCommand = new QPushButton(QStringLiteral("Open"), this);
    m_openCommand->setObjectName(QStringLiteral("Command1"));
    m_openCommand->setGeometry(312, 288, 81, 25);
    connect(m_openCommand, &QPushButton::clicked, this, &Form2::openSelectedFile);

    m_cancelCommand = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelCommand->setObjectName(QStringLiteral("Command2"));
    m_cancelCommand->setGeometry(400, 288, 81, 25);
    connect(m_cancelCommand, &QPushButton::clicked, this, &Form2::cancel);

    m_driveList = new QComboBox(this);
    m_driveList->setObjectName(QStringLiteral("Drive1"));
    m_driveList->setGeometry(8, 8, 217, 21);
    // activated fires only on a user's choice, not on setCurrentIndex, so filling the combo does
    // not call changeDrive.
    connect(m_driveList, &QComboBox::activated, this, &Form2::changeDrive);

    m_folderList = new FolderTree(this);
    m_folderList->setObjectName(QStringLiteral("Dir1"));
    m_folderList->setGeometry(8, 32, 217, 276);
    m_folderList->setHeaderHidden(true);
    // With no root marks, no expanding by the user and no expanding on double-click, a
    // double-click only opens a folder.
    m_folderList->setRootIsDecorated(false);
    m_folderList->setItemsExpandable(false);
    m_folderList->setExpandsOnDoubleClick(false);
    m_folderList->setIndentation(12);
    // The path stored in UserRole when the item was made is what gets opened.
    connect(m_folderList, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* item) { showFolder(item->data(0, Qt::UserRole).toString()); });

    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(QStringLiteral("File1"));
    m_fileList->setGeometry(232, 32, 249, 249);
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    // An emptied selection leaves the name box as it was, since echoSelectedName only writes when
    // something is selected.
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &Form2::echoSelectedName);

    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("Text1"));
    m_nameBox->setGeometry(232, 8, 249, 19);
    m_nameBox->setReadOnly(true);
    m_nameBox->setAlignment(Qt::AlignCenter);

    setTabOrder(m_openCommand, m_cancelCommand);
    setTabOrder(m_cancelCommand, m_driveList);
    setTabOrder(m_driveList, m_folderList);
    setTabOrder(m_folderList, m_fileList);
    setTabOrder(m_fileList, m_nameBox);
    m_openCommand->setFocus();
}

void Form2::changeDrive(int index)
{
    // QList::value gives m_drive for an index out of range, such as -1, so the drive stays as it
    // was.
    m_drive = m_drives.roots().value(index, m_drive);
    showFolder(m_drives.currentFolder(m_drive));
}

void Form2::showFolder(const QString& folder)
{
    // cleanPath removes redundant separators and "..", e.g. "/home/x/../y" becomes "/home/y", so
    // one folder reached two ways is stored once.
    m_folder = QDir::cleanPath(folder);
    m_drives.setCurrentFolder(m_drive, m_folder);
    fillFolderList();
    fillFileList();
}

void Form2::fillFolderList()
{
    m_folderList->clear();
    // parent walks down the chain from the root; after the loop it is the current folder's item,
    // which holds the subfolders and becomes the current item.
    QTreeWidgetItem* parent = nullptr;
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (const QString& path : foldersFromRoot(m_drive, m_folder)) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_folderList);
        item->setText(0, folderDisplayName(path));
        item->setIcon(0, openFolder);
        item->setData(0, Qt::UserRole, path);
        parent = item;
    }
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString& path : subfolders(m_folder)) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, folderDisplayName(path));
        item->setIcon(0, closedFolder);
        item->setData(0, Qt::UserRole, path);
    }
    // Users cannot expand items, so everything is expanded here to show the whole chain and its
    // subfolders.
    m_folderList->expandAll();
    m_folderList->setCurrentItem(parent);
}

void Form2::fillFileList()
{
    m_fileList->clear();
    m_fileList->addItems(matchingFileNames(m_folder, QString::fromLatin1(kExportPattern)));
}

void Form2::echoSelectedName()
{
    const QList<QListWidgetItem*> selected = m_fileList->selectedItems();
    // With single selection at most one item is selected; an empty selection keeps the previous
    // name.
    if (!selected.isEmpty())
        m_nameBox->setText(selected.front()->text());
}

void Form2::openSelectedFile()
{
    m_messageBoxes.showMessage(kConversionNotice);
    const QList<QListWidgetItem*> selected = m_fileList->selectedItems();
    // With nothing selected the name is empty and is still passed to the conversion.
    const QString name = selected.isEmpty() ? QString() : selected.front()->text();
    const ConversionOutcome outcome = convertWithProgress(
        m_output, QFile::encodeName(m_folder).toStdString(), QFile::encodeName(name).toStdString(), this);
    for (const QString& message : conversionMessages(outcome, name))
        m_messageBoxes.showMessage(message.toStdString());
    // A file given up, unread or without an access point leaves the run,
    // the commands and the picker as they were.
    if (outcome.ending != ConversionOutcome::Ending::Converted || outcome.report.readFailure ||
        outcome.report.counts.records == 0)
        return;
    emit converted();
    hide();
}

void Form2::cancel()
{
    emit cancelled();
    hide();
}

} // namespace tarnivo
