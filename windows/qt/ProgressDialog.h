#pragma once

#include <string>

class QWidget;

namespace tarnivo {

class ConversionTask;

// The Qt progress view of a conversion: a modal progress dialog (object name
// "progress") over parent with the label and Cancel, shown until the task
// has finished, while the windows go on repainting.
void showProgressDialog(const std::string& label, ConversionTask& task, QWidget* parent);

} // namespace tarnivo
