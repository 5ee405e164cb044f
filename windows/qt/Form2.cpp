/*
 * Builds the file picker's controls and ties them to the FilePicker behaviour object. User actions
 * reach the behaviour as drive, folder and file indexes, and the behaviour answers through the
 * FilePickerView overrides, which refill the lists and the name box. Folder items carry their
 * index in the behaviour's entry list, and a file's row is its index. Each refill blocks the
 * control's signals, so rebuilding a list is never reported back as a user's choice. m_folders is
 * declared before m_behaviour, so it already exists when the behaviour receives it.
 */
#include "windows/qt/Form2.h"

#include "windows/qt/EnterPressesButton.h"
#include "windows/qt/ProgramIcon.h"
#include "windows/qt/ProgressDialog.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include <functional>

namespace tarnivo {

namespace {

// A folder list shows the path and the subfolders always open, without
// the tree's branch lines and expansion marks. Enter opens the highlighted
// folder, as a double-click does: the keyboard's way out of the folder.
class FolderTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    // Set by the picker. Enter with no current item or no callback falls through to the tree's
    // usual key handling.
    std::function<void(QTreeWidgetItem* item)> onEnter;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override { }

    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem() && onEnter) {
            onEnter(currentItem());
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
};

// A file list in which, while no file is selected, Down, Up and Home select
// the first file and End the last, instead of moving on from the row that
// merely has the focus frame.
class FileList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // This applies only when nothing is selected and the list has rows; otherwise every key
        // goes to QListWidget as usual. Example: with 5 files and none selected, End selects row 4
        // and Down selects row 0, while Page Down gives -1 and passes on.
        if (selectedItems().isEmpty() && count() > 0) {
            const int key = event->key();
            const int row = key == Qt::Key_End                                    ? count() - 1
                : key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home ? 0
                                                                                  : -1;
            if (row >= 0) {
                // ClearAndSelect both moves the current row and selects it, which raises
                // itemSelectionChanged and so reaches selectionChanged.
                setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                return;
            }
        }
        QListWidget::keyPressEvent(event);
    }
};

// The behaviour's paths are in the file system's 8-bit encoding; decodeName turns them back into
// text.
QString fromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

Form2::Form2(KeptOutput& output, MessageBoxes& messageBoxes, FilePickerOwner& owner, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_behaviour(*this, m_folders, output, messageBoxes, owner)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromLatin1(kPickerTitle));
    setWindowIcon(programIcon());
    // Closing deletes the picker. Form1 holds it in a QPointer that then reads null, so the next
    // showPicker makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(489, 320);
    createControls();
    // The load step runs once every control exists.
    m_behaviour.load();
}

QString Form2::folder() const { return fromPath(m_behaviour.folder()); }

void Form2::createControls()
{
    // In their tab order: Open first, which has the focus when first shown.
    m_openCommand = new QPushButton(QString::fromLatin1(kPickerOpenCaption), this);
    m_openCommand->setObjectName(QStringLiteral("Command1"));
    m_openCommand->setGeometry(312, 288, 81, 25);
    connect(m_openCommand, &QPushButton::clicked, this, [this] { m_behaviour.openPressed(); });
    pressOnEnter(m_openCommand);

    m_cancelCommand = new QPushButton(QString::fromLatin1(kPickerCancelCaption), this);
    m_cancelCommand->setObjectName(QStringLiteral("Command2"));
    m_cancelCommand->setGeometry(400, 288, 81, 25);
    connect(m_cancelCommand, &QPushButton::clicked, this, [this] { m_behaviour.cancelPressed(); });
    pressOnEnter(m_cancelCommand);

    m_driveList = new QComboBox(this);
    m_driveList->setObjectName(QStringLiteral("Drive1"));
    m_driveList->setGeometry(8, 8, 217, 21);
    m_driveList->setAccessibleName(QString::fromLatin1(kDriveListName));
    // On Linux a screen reader takes a combo box's name from the label it is
    // the buddy of, its own name being its value: a label that is not shown
    // names it without changing the window's look.
    auto* driveLabel = new QLabel(QString::fromLatin1(kDriveListName), this);
    driveLabel->setBuddy(m_driveList);
    driveLabel->setGeometry(0, 0, 0, 0);
    // activated is raised only by the user's choice, not by setCurrentIndex in showDrives, so the
    // behaviour hears only real choices.
    connect(m_driveList, &QComboBox::activated, this,
        [this](int index) { m_behaviour.driveChosen(static_cast<std::size_t>(index)); });

    auto* folderList = new FolderTree(this);
    folderList->onEnter = [this](QTreeWidgetItem* item) {
        // An item's UserRole data is its index in the entries last given to showFolders.
        m_behaviour.folderOpened(item->data(0, Qt::UserRole).value<std::size_t>());
    };
    m_folderList = folderList;
    m_folderList->setAccessibleName(QString::fromLatin1(kFolderListName));
    m_folderList->setObjectName(QStringLiteral("Dir1"));
    m_folderList->setGeometry(8, 32, 217, 276);
    m_folderList->setHeaderHidden(true);
    // With no root decoration and no expanding, every level stays open; an indentation of 12 still
    // shows each level's depth.
    m_folderList->setRootIsDecorated(false);
    m_folderList->setItemsExpandable(false);
    m_folderList->setExpandsOnDoubleClick(false);
    m_folderList->setIndentation(12);
    connect(m_folderList, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* item) { m_behaviour.folderOpened(item->data(0, Qt::UserRole).value<std::size_t>()); });

    m_fileList = new FileList(this);
    m_fileList->setAccessibleName(QString::fromLatin1(kFileListName));
    m_fileList->setObjectName(QStringLiteral("File1"));
    m_fileList->setGeometry(232, 32, 249, 249);
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &Form2::selectionChanged);

    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("Text1"));
    m_nameBox->setGeometry(232, 8, 249, 19);
    m_nameBox->setAccessibleName(QString::fromLatin1(kNameBoxName));
    m_nameBox->setReadOnly(true);
    m_nameBox->setAlignment(Qt::AlignCenter);

    setTabOrder(m_openCommand, m_cancelCommand);
    setTabOrder(m_cancelCommand, m_driveList);
    setTabOrder(m_driveList, m_folderList);
    setTabOrder(m_folderList, m_fileList);
    setTabOrder(m_fileList, m_nameBox);
    m_openCommand->setFocus();
}

void Form2::selectionChanged()
{
    const QList<QListWidgetItem*> selected = m_fileList->selectedItems();
    // No selection reports nullopt; otherwise the selected row, which is the file's index in the
    // names last given to showFiles.
    m_behaviour.fileSelected(selected.isEmpty()
            ? std::nullopt
            : std::optional<std::size_t>(static_cast<std::size_t>(m_fileList->row(selected.front()))));
}

void Form2::showDrives(const std::vector<std::string>& drives, std::size_t chosen)
{
    // The blocker silences the combo box until this method returns.
    const QSignalBlocker quiet(m_driveList);
    m_driveList->clear();
    const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const std::string& drive : drives)
        m_driveList->addItem(driveIcon, fromPath(drive));
    m_driveList->setCurrentIndex(static_cast<int>(chosen));
}

void Form2::showFolders(const std::vector<FolderEntry>& entries, std::size_t current)
{
    const QSignalBlocker quiet(m_folderList);
    m_folderList->clear();
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The last item of each level, which the next level's items go under.
    std::vector<QTreeWidgetItem*> parents;
    QTreeWidgetItem* currentItem = nullptr;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const FolderEntry& entry = entries[index];
        // An entry's level is its depth. Cutting parents to that level drops deeper chains, so
        // back() is the last item one level up. Example: levels 0, 1, 2, 2 put the first entry at
        // the top, the second under it, and the third and fourth both under the second.
        parents.resize(entry.level);
        auto* item = parents.empty() ? new QTreeWidgetItem(m_folderList) : new QTreeWidgetItem(parents.back());
        item->setText(0, fromPath(entry.name));
        item->setIcon(0, entry.open ? openFolder : closedFolder);
        item->setData(0, Qt::UserRole, QVariant::fromValue(index));
        parents.push_back(item);
        if (index == current)
            currentItem = item;
    }
    // Expanding by the user is turned off, so every level is opened here.
    m_folderList->expandAll();
    // When current is not a valid index, currentItem stays null and no folder is current.
    m_folderList->setCurrentItem(currentItem);
}

void Form2::showFiles(const std::vector<std::string>& names)
{
    const QSignalBlocker quiet(m_fileList);
    // Clearing drops any selection, and the blocker keeps that from reaching the behaviour as a
    // deselection.
    m_fileList->clear();
    for (const std::string& name : names)
        m_fileList->addItem(fromPath(name));
}

void Form2::showName(const std::string& name) { m_nameBox->setText(fromPath(name)); }

// Hiding keeps the picker and its state for the next showPicker, whereas closing would delete it.
void Form2::hidePicker() { hide(); }

// The progress dialog belongs to the picker, not to the main window.
void Form2::showProgress(const std::string& label, ConversionTask& task) { showProgressDialog(label, task, this); }

} // namespace tarnivo
