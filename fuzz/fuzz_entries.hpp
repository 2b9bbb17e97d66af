#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qs::fuzz {

// Each feeds bytes from outside the program through the code that reads them. None may crash,
// leak or hang; a promise the reader makes about what it lets through is checked and aborts
// when broken, so the fuzzer keeps the input.
void savedRecord(std::string_view bytes);
// What savedRecord checks, as the first broken promise; empty when every one holds. The store
// file is written in `folder`, replacing what an earlier call left there.
std::string savedRecordProblem(std::string_view bytes, const std::filesystem::path& folder);
void libraryFile(std::string_view bytes);
void playScript(std::string_view bytes);

}  // namespace qs::fuzz
