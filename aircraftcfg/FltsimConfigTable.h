#pragma once

#include <span>
#include <string>
#include <vector>

namespace aircraftcfg {

// One [fltsim.N] configuration of an aircraft.cfg; every value trimmed of blanks and tabs.
struct FltsimConfig {
    std::string section; // the header's text between "[" and the first "]", as written
    std::string title;
    std::string model;
    std::string panel;
    std::string sound;
    std::string texture;
};

// The configurations of the lines in file order. A section whose title= value is empty is
// left out, and the keys after that line change nothing until the next [fltsim. header.
std::vector<FltsimConfig> BuildFltsimConfigTable(std::span<const std::string> lines);

// What the picker lists for a configuration: title, two blanks, "(" section ")".
std::string ConfigListItem(const FltsimConfig& config);

// The lines that remain when only the section chosenSection (compared exactly) is kept of
// the [fltsim.N] sections: its header becomes "[fltsim.0]", every folder key of the kept
// lines is written bare, every other line stays.
std::vector<std::string> ReduceToConfig(std::span<const std::string> lines,
                                        const std::string& chosenSection);

// The lines with every folder key (model=, panel=, sound=, texture=) written bare.
std::vector<std::string> WithDefaultFolderKeys(std::span<const std::string> lines);

// The file's bytes: each line ended by CR LF.
std::string JoinCfgLines(std::span<const std::string> lines);

} // namespace aircraftcfg
