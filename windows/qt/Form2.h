#pragma once

#include "windows/FilePicker.h"
#include "windows/qt/QtFolderSource.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace tarnivo {

class KeptOutput;
class MessageBoxes;

// The file picker drawn by Qt Widgets (its behaviour is FilePicker's): a
// drive list, a folder list, the file list, the name box, Open and Cancel.
// An independent window that is hidden between uses; closing it deletes it.
class Form2 : public QWidget, private FilePickerView {
    Q_OBJECT

public:
    Form2(KeptOutput& output, MessageBoxes& messageBoxes, FilePickerOwner& owner, QWidget* parent = nullptr);

    // The folder whose files the file list shows.
    QString folder() const;

private:
    void createControls();
    void selectionChanged();

    void showDrives(const std::vector<std::string>& drives, std::size_t chosen) override;
    void showFolders(const std::vector<FolderEntry>& entries, std::size_t current) override;
    void showFiles(const std::vector<std::string>& names) override;
    void showName(const std::string& name) override;
    void hidePicker() override;
    void showProgress(const std::string& label, ConversionTask& task) override;

    QtFolderSource m_folders;
    FilePicker m_behaviour;
    QComboBox* m_driveList = nullptr;
    QTreeWidget* m_folderList = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QListWidget* m_fileList = nullptr;
    QPushButton* m_openCommand = nullptr;
    QPushButton* m_cancelCommand = nullptr;
};

} // namespace tarnivo
