#pragma once

#include <array>
#include <string_view>

// The texts an installation keeps in its data directory for the program to show and print: the
// about text of main menu A, the notice printed with every permit and the wording of the
// certificate of occupancy. They are the demo's own files, built in.
namespace kv::sample {

std::string_view aboutText();
std::string_view permitNoticeText();
std::string_view certificateText();

struct InstallationText {
    std::string_view name;  // as the program opens it in the data directory
    std::string_view text;
};

std::array<InstallationText, 3> installationTexts();

}  // namespace kv::sample
