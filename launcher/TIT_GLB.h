// Program-wide procedures of the launcher.
#pragma once

#include <QString>
#include <functional>

namespace launcher {

// The title of the launcher's messages.
inline const QString AppTitle = QStringLiteral("Orrerium");

void ShowAbout();

// Starts one of the programs of the program table (lower-case file name).
// When the file is missing, `missing` runs first (the window restarts its
// animation) and the message tells the user. Returns true when the program
// was started.
bool LaunchProgram(const QString& name, const std::function<void()>& beforeStart,
                   const std::function<void()>& missing);
void ShowMissingFile();

} // namespace launcher
