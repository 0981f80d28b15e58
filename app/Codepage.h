// Texts cross between the window and the saved game as Windows-1252 bytes, the code page of
// Western Windows systems in which the game stores its names.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vdhpromo {

QString FromWindows1252(std::string_view bytes);
// Characters without a Windows-1252 byte become '?'.
std::string ToWindows1252(const QString& text);
// A message from the file layer is UTF-8; one that is not valid UTF-8 came from the saved game.
QString FromMessageBytes(std::string_view bytes);

}  // namespace vdhpromo
