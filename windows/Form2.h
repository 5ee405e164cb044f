#pragma once

#include "windows/DriveList.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace tarnivo {

class MessageBoxes;
class KeptOutput;

// Shown when Open is pressed, before the conversion starts.
inline constexpr const char* kConversionNotice = "This may take a while depending on the size of your file.";

// The file picker: a drive list, a folder list and a list of the folder's
// "*.kivel" files, a box echoing the name of the file last clicked, and the
// commands Open, which converts the selected file, and Cancel. It is an
// independent window that is hidden between uses and keeps its drive,
// folder, selection and name box; closing it deletes it.
class Form2 : public QWidget {
    Q_OBJECT

public:
    Form2(KeptOutput& output, MessageBoxes& messageBoxes, QWidget* parent = nullptr);

    // The folder whose files the file list shows.
    QString folder() const { return m_folder; }

signals:
    // A conversion whose file could be read has ended; the picker hides
    // itself right after.
    void converted();
    // Cancel was pressed; the picker hides itself right after.
    void cancelled();

private:
    void createControls();
    void changeDrive(int index);
    void showFolder(const QString& folder);
    void fillFolderList();
    void fillFileList();
    void echoSelectedName();
    void openSelectedFile();
    void cancel();

    KeptOutput& m_output;
    MessageBoxes& m_messageBoxes;
    DriveList m_drives;
    QString m_drive;
    QString m_folder;
    QComboBox* m_driveList = nullptr;
    QTreeWidget* m_folderList = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QListWidget* m_fileList = nullptr;
    QPushButton* m_openCommand = nullptr;
    QPushButton* m_cancelCommand = nullptr;
};

} // namespace tarnivo
