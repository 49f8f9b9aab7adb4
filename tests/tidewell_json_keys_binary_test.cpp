// SPDX-License-Identifier: MIT
// The keys of every JSON output of the real tidewell program are the ones its manual page lists
// for it, in their order: a key written that the page does not list, or spelt otherwise, fails,
// and so does a listed key that no output writes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

// A key as the manual page lists it: its path and whether it is written only where it applies.
struct ListedKey {
    std::string path;
    bool sometimes = false;
};
using ListedKeys = std::vector<ListedKey>;

// Roff text as it reads: no font changes, a minus for "\-".
std::string plainRoff(std::string text) {
    for (const std::string_view font : {"\\fB", "\\fR", "\\fI"}) {
        for (std::size_t at; (at = text.find(font)) != std::string::npos;) {
            text.erase(at, font.size());
        }
    }
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) {
        text.erase(at, 1);
    }
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \n");
    const std::size_t last = text.find_last_not_of(" \n");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// The keys of one output's entry: "a, [b], c", where "the keys of --facts" takes those listed
// before for that output.
ListedKeys keysOfEntry(const std::string& entry, const std::map<std::string, ListedKeys>& before) {
    ListedKeys keys;
    std::istringstream items(entry);
    for (std::string item; std::getline(items, item, ',');) {
        item = trimmed(item);
        if (item.starts_with("and ")) {
            item = trimmed(item.substr(4));
        }
        if (item.starts_with("the keys of ")) {
            const ListedKeys& earlier = before.at(item.substr(12));
            keys.insert(keys.end(), earlier.begin(), earlier.end());
        } else if (item.starts_with('[') && item.ends_with(']')) {
            keys.push_back({item.substr(1, item.size() - 2), true});
        } else {
            keys.push_back({item, false});
        }
    }
    return keys;
}

// The JSON KEYS section of the manual page: each output's options and their keys.
std::map<std::string, ListedKeys> manualPageKeys() {
    std::istringstream page(testkit::sourceFile("data/tidewell.1"));
    std::map<std::string, ListedKeys> outputs;
    bool inSection = false;
    std::string output;
    std::string entry;
    const auto endEntry = [&] {
        if (!output.empty()) {
            outputs[output] = keysOfEntry(entry, outputs);
        }
        output.clear();
        entry.clear();
    };
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH")) {
            endEntry();
            inSection = line == ".SH JSON KEYS";
        } else if (!inSection) {
            continue;
        } else if (line == ".TP") {
            endEntry();
        } else if (line.starts_with(".B ") && entry.empty()) {
            output = plainRoff(line.substr(3));
        } else if (!output.empty() && !line.starts_with('.')) {
            entry += plainRoff(line) + " ";
        }
    }
    return outputs;
}

// Every key of a JSON value as a path, "numbers.moonDay", in the order first written; each
// object of an array adds the keys it has first.  `objects` gets the paths of objects.
void collectKeys(const nlohmann::ordered_json& value, const std::string& prefix,
                 std::vector<std::string>& keys, std::set<std::string>& objects) {
    if (value.is_array()) {
        for (const nlohmann::ordered_json& element : value) {
            collectKeys(element, prefix, keys, objects);
        }
        return;
    }
    if (!value.is_object()) {
        return;
    }
    objects.insert(prefix);
    for (const auto& [key, inner] : value.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (std::find(keys.begin(), keys.end(), path) == keys.end()) {
            keys.push_back(path);
        }
        collectKeys(inner, path, keys, objects);
    }
}

std::string parentOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(0, dot);
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

// An output of the manual page and the runs that show all its keys between them.
struct KeysCase {
    std::string output;
    std::vector<std::pair<std::string, std::vector<std::string>>> runs;  // zone and arguments
};

class TidewellJsonKeys : public testkit::BuiltProgramTest,
                         public testing::WithParamInterface<KeysCase> {
  protected:
    TidewellJsonKeys() : BuiltProgramTest("tidewell") {}
};

TEST_P(TidewellJsonKeys, AreTheManualPagesListInItsOrder) {
    const std::map<std::string, ListedKeys> manual = manualPageKeys();
    const auto listed = manual.find(GetParam().output);
    ASSERT_NE(listed, manual.end()) << GetParam().output << " has no keys in the manual page";
    std::set<std::string> written;
    for (const auto& [zone, args] : GetParam().runs) {
        std::vector<std::string> withFormat = args;
        withFormat.insert(withFormat.end(), {"--format", "json"});
        const testkit::ProgramResult result = runInZone(zone, withFormat);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::vector<std::string> keys;
        std::set<std::string> objects;
        collectKeys(nlohmann::ordered_json::parse(result.out), "", keys, objects);
        // The listed keys that this output writes, or must: those always written whose
        // object is there.
        std::vector<std::string> expected;
        for (const ListedKey& key : listed->second) {
            const bool there = std::find(keys.begin(), keys.end(), key.path) != keys.end();
            if (there || (!key.sometimes && objects.contains(parentOf(key.path)))) {
                expected.push_back(key.path);
            }
        }
        EXPECT_EQ(joined(keys), joined(expected)) << zone << " " << joined(args);
        written.insert(keys.begin(), keys.end());
    }
    for (const ListedKey& key : listed->second) {
        EXPECT_TRUE(written.contains(key.path)) << key.path << " is listed but never written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryOutput, TidewellJsonKeys,
    testing::Values(
        KeysCase{"--full-moons", {{"UTC", {"--full-moons", "3", "--date", "2026-01-01"}}}},
        // A year of full moons, one with the total eclipse of 3 March 2026.
        KeysCase{
            "--true-moon --full-moons",
            {{"Europe/Berlin", {"--true-moon", "--full-moons", "13", "--date", "2026-01-01"}}}},
        KeysCase{"--facts",
                 {{"UTC", {"--facts", "--date", "1992-12-09"}},
                  {"UTC", {"--facts", "--date", "1800-03-20"}}}},
        // With a place and without one.
        KeysCase{"--true-moon --facts",
                 {{"Australia/Sydney", {"--true-moon", "--facts", "--date", "2026-03-03"}},
                  {"UTC", {"--true-moon", "--facts", "--date", "2026-03-03"}}}},
        KeysCase{
            "--true-moon --moon-times",
            {{"Australia/Sydney", {"--true-moon", "--moon-times", "3", "--date", "2026-03-02"}}}},
        // The phases around the total eclipse of 3 March 2026.
        KeysCase{"--true-moon --phases",
                 {{"Europe/Berlin", {"--true-moon", "--phases", "4", "--date", "2026-02-20"}}}}),
    [](const testing::TestParamInfo<KeysCase>& info) {
        std::string name;
        for (const char c : info.param.output) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

}  // namespace
