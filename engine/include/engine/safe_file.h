#pragma once
// Writing a file so that a crash, a full disk or a power cut never leaves half of it, and setting
// a damaged file aside without ever overwriting an earlier one.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Writes bytes to a temporary file beside path, syncs it to the disk, renames it over path and
// syncs the folder. Empty on success, otherwise why not; the temporary file is removed on failure
// and path is left as it was.
std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// A name beside file that nothing holds yet: FILE.TAG-YYYYMMDD-HHMMSS (local time), with -2, -3...
// after it when that is taken.
std::filesystem::path freeNameBeside(const std::filesystem::path& file, std::string_view tag);

// Removes all but the newest `keep` of the names freeNameBeside gave file and tag (with the
// companion files that share their names' start, such as SQLite's journals).
void keepNewestBeside(const std::filesystem::path& file, std::string_view tag, size_t keep);

// Whether the player has marked the file as not to be written (no write permission bit at all):
// honoured even by a program that could write it anyway.
bool markedReadOnly(const std::filesystem::path& file);

}  // namespace eng
