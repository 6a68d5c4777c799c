#pragma once

// The fixed names of the program's own files in the working folder. A player's
// marks file is named after him and must never be one of these.
inline constexpr char score_log_file_name[] = "lexidrome.txt";
inline constexpr char word_bank_file_name[] = "all_vocabulary_a.txt";
