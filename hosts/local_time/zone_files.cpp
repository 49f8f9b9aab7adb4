// SPDX-License-Identifier: MIT
#include "hosts/local_time/zone_files.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "console/strings.hpp"
#include "local_time/posix_rules.hpp"
#include "local_time/table_rules.hpp"

namespace hosts {
namespace {

// Big-endian numbers from the file's bytes, which stop being read where the bytes end.
class ByteReader {
  public:
    // Keeps only a view: the bytes handed in must outlive the reader and whatever take and rest
    // return.
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    std::string_view rest() const { return bytes_.substr(at_); }

    // Takes a size from 1 to 8, since the shift below needs 0 to 56 unused bits. A read past the
    // end gives 0 and moves nothing.
    std::int64_t number(int size) {
        // at_ never passes the end, so the subtraction cannot wrap around.
        if (!ok_ || bytes_.size() - at_ < static_cast<std::size_t>(size)) {
            ok_ = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
        }
        // Sign-extended from its own size.
        const int unused = 64 - 8 * size;
        // The left shift brings the number's own top bit to bit 63, and the signed right shift
        // copies it down: the byte 0xff comes back as -1, so callers that want 255 mask it.
        return static_cast<std::int64_t>(value << unused) >> unused;
    }
    std::string_view take(std::size_t size) {
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return {};
        }
        const std::string_view part = bytes_.substr(at_, size);
        at_ += size;
        return part;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The fields stand in the order the header stores them, which is not the order of the tables in
// the data block.
struct Counts {
    std::int64_t utLocal = 0;
    std::int64_t standardWall = 0;
    std::int64_t leaps = 0;
    std::int64_t transitions = 0;
    std::int64_t types = 0;
    std::int64_t letters = 0;
};

// The header: "TZif", the version, fifteen bytes kept for later and the six counts.
std::optional<Counts> readHeader(ByteReader& reader, char& version) {
    if (reader.take(4) != "TZif") {
        return std::nullopt;
    }
    const std::string_view versionByte = reader.take(1);
    version = versionByte.empty() ? '\0' : versionByte[0];
    reader.take(15);
    Counts counts;
    for (std::int64_t* count : {&counts.utLocal, &counts.standardWall, &counts.leaps,
                                &counts.transitions, &counts.types, &counts.letters}) {
        *count = reader.number(4);
    }
    constexpr std::int64_t most = 1 << 20;
    const bool sensible = counts.types >= 1 && counts.types <= 256 && counts.transitions <= most &&
                          counts.leaps <= most && counts.letters <= most &&
                          counts.utLocal <= counts.types && counts.standardWall <= counts.types;
    return reader.ok() && sensible ? std::optional<Counts>(counts) : std::nullopt;
}

// The data block after a header, with times of `timeSize` bytes.
std::optional<local_time::TableRules> readData(ByteReader& reader, const Counts& counts,
                                               int timeSize,
                                               std::optional<local_time::PosixRules> after) {
    std::vector<local_time::Transition> transitions(static_cast<std::size_t>(counts.transitions));
    for (local_time::Transition& transition : transitions) {
        transition.unixSeconds = reader.number(timeSize);
    }
    for (local_time::Transition& transition : transitions) {
        transition.type = static_cast<std::size_t>(reader.number(1) & 0xff);
    }
    // A type names its abbreviation by a position in the letters, which come after all the types,
    // so it waits here until they are read.
    struct RawType {
        std::int64_t offset;
        std::size_t letter;
    };
    std::vector<RawType> raw(static_cast<std::size_t>(counts.types));
    for (RawType& type : raw) {
        type.offset = reader.number(4);
        // The byte must still be read, or the letter position after it would be off by one.
        reader.number(1);  // whether it is summer time, which the offset says
        type.letter = static_cast<std::size_t>(reader.number(1) & 0xff);
    }
    const std::string_view letters = reader.take(static_cast<std::size_t>(counts.letters));
    // Nothing here is used, but the reader must end up exactly behind the block, where the next
    // header or the rule starts. A leap record is a time and four bytes: 12 bytes each with 8-byte
    // times.
    reader.take(static_cast<std::size_t>(counts.leaps * (timeSize + 4) + counts.standardWall +
                                         counts.utLocal));
    if (!reader.ok()) {
        return std::nullopt;
    }
    std::vector<local_time::LocalTimeType> types;
    for (const RawType& type : raw) {
        // With the letters "LMT\0CET\0", position 4 gives "CET". A position beyond the letters
        // gives an empty abbreviation rather than refusing the file.
        const std::string_view from =
            type.letter < letters.size() ? letters.substr(type.letter) : std::string_view{};
        types.push_back({type.offset, std::string(from.substr(0, from.find('\0')))});
    }
    // Both checks refuse the whole file: a type that does not exist, and times that are equal or
    // run backwards.
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (transitions[i].type >= types.size() ||
            (i > 0 && transitions[i].unixSeconds <= transitions[i - 1].unixSeconds)) {
            return std::nullopt;
        }
    }
    return local_time::TableRules(std::move(transitions), std::move(types), std::move(after));
}

// The rule after the 64-bit data: "\n<rule>\n", empty where the file gives none.
std::optional<local_time::PosixRules> footerRule(std::string_view rest) {
    if (rest.size() < 2 || rest.front() != '\n') {
        return std::nullopt;
    }
    // In "\nCET-1\n" the second line break is at 6, so the five characters from 1 are the rule;
    // without that line break there is none.
    const std::size_t end = rest.find('\n', 1);
    return end == std::string_view::npos ? std::nullopt
                                         : local_time::PosixRules::parse(rest.substr(1, end - 1));
}

std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return file.bad() ? std::nullopt : std::optional<std::string>(std::move(bytes));
}

std::string databaseFolder() {
    // An empty TZDIR counts as unset.
    const char* folder = std::getenv("TZDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

// The name without "posix/" or "right/" in front, which name the same places.
std::string_view withoutVariant(std::string_view name) {
    for (const std::string_view variant : {"posix/", "right/"}) {
        if (name.starts_with(variant)) {
            return name.substr(variant.size());
        }
    }
    return name;
}

// The name of a path into the database's folder.
std::string_view withoutDatabaseFolder(std::string_view path) {
    // The usual folder counts even when TZDIR names another, so a full path into it still gives a
    // database name: "/usr/share/zoneinfo/Europe/Berlin" becomes "Europe/Berlin".
    for (const std::string& folder : {databaseFolder(), std::string("/usr/share/zoneinfo")}) {
        if (path.starts_with(folder + "/")) {
            return path.substr(folder.size() + 1);
        }
    }
    return path;
}

// A database name must stay inside the database's folder.
bool isDatabaseName(std::string_view name) {
    return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos;
}

// The system's zone by name: the zone file that its zone file links to, else the one that
// /etc/timezone names.
std::optional<std::string> systemZoneName(const std::string& systemZoneFile) {
    std::error_code error;
    // A file that is no link sets error instead of throwing, and /etc/timezone is asked then.
    const std::string path = std::filesystem::read_symlink(systemZoneFile, error).string();
    const std::size_t folder = path.find("zoneinfo/");
    if (!error && folder != std::string::npos) {
        // 9 is the length of "zoneinfo/"; a link to "../usr/share/zoneinfo/Europe/Berlin" gives
        // "Europe/Berlin".
        return path.substr(folder + 9);
    }
    std::ifstream named("/etc/timezone");
    std::string name;
    if (std::getline(named, name) && isDatabaseName(name)) {
        return name;
    }
    return std::nullopt;
}

std::string notFound(std::string_view what) {
    constexpr std::size_t longestShownName = 100;
    return "time zone '" + console::terminalSafeText(what, longestShownName) +
           "' not found; times are in UTC";
}

ChosenZone systemZone(const std::string& systemZoneFile) {
    std::error_code error;
    // exists follows links, so a link whose target is gone counts as no zone set up and brings no
    // warning.
    if (!std::filesystem::exists(systemZoneFile, error)) {
        return {};  // no zone set up on the system: UTC, as the C library takes it
    }
    const std::optional<std::string> name = systemZoneName(systemZoneFile);
    const std::optional<std::string> bytes = fileBytes(systemZoneFile);
    // The rules come from the system file itself; the name only labels them, so a zone without one
    // still works as "local time".
    std::optional<local_time::Zone> zone =
        bytes ? zoneFromFileBytes(std::string(withoutVariant(name.value_or("local time"))), *bytes)
              : std::nullopt;
    if (!zone) {
        return {local_time::Zone(), notFound(systemZoneFile), std::nullopt};
    }
    return {std::move(*zone), std::nullopt,
            name ? std::optional<std::string>(withoutVariant(*name)) : std::nullopt};
}

}  // namespace

std::optional<local_time::Zone> zoneFromFileBytes(std::string name, std::string_view bytes) {
    ByteReader reader(bytes);
    char version = '\0';
    const std::optional<Counts> first = readHeader(reader, version);
    if (!first) {
        return std::nullopt;
    }
    std::optional<local_time::TableRules> rules;
    if (version == '\0') {
        rules = readData(reader, *first, 4, std::nullopt);
    } else {
        // The 32-bit block is passed over for the 64-bit one after it, and the rule after that.
        static_cast<void>(readData(reader, *first, 4, std::nullopt));
        // The result above is dropped but its reading is not: it moved the reader to the second
        // header. If the block was cut short, the reader has failed and this finds no header.
        if (const std::optional<Counts> second = readHeader(reader, version)) {
            // The rule stands behind the data yet is needed to build the table, so a copy of the
            // reader runs through the block first, and the reader itself then starts from the
            // block's beginning.
            ByteReader probe = reader;
            static_cast<void>(readData(probe, *second, 8, std::nullopt));
            rules = readData(reader, *second, 8, footerRule(probe.rest()));
        }
    }
    if (!rules) {
        return std::nullopt;
    }
    return local_time::Zone(std::move(name),
                            std::make_shared<const local_time::TableRules>(std::move(*rules)));
}

std::optional<local_time::Zone> databaseZone(std::string_view anyName) {
    const std::string_view name = withoutVariant(anyName);
    // Checked before the name is joined to the folder, so an absolute path or one with ".." opens
    // no file here.
    if (!isDatabaseName(name)) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = fileBytes(databaseFolder() + "/" + std::string(name));
    return bytes ? zoneFromFileBytes(std::string(name), *bytes) : std::nullopt;
}

// Tries the readings of TZ in turn, and the first that gives a zone wins: database name, file by
// absolute path, written-out rule. A text that is both a database name and a rule, such as
// "EST5EDT", is thus the database's zone where it has one.
ChosenZone zoneChosenBy(const std::optional<std::string>& tz, const std::string& systemZoneFile) {
    if (!tz) {
        return systemZone(systemZoneFile);
    }
    std::string_view text = *tz;
    if (text.starts_with(':')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return {};  // UTC, chosen on purpose
    }
    const std::string_view name = withoutVariant(withoutDatabaseFolder(text));
    // An absolute path outside the database's folders gives none here and goes on to be read as a
    // file.
    if (std::optional<local_time::Zone> zone = databaseZone(name)) {
        return {std::move(*zone), std::nullopt, std::string(name)};
    }
    if (text.starts_with('/')) {
        const std::optional<std::string> bytes = fileBytes(std::string(text));
        if (std::optional<local_time::Zone> zone =
                bytes ? zoneFromFileBytes(std::string(text), *bytes) : std::nullopt) {
            return {std::move(*zone), std::nullopt, std::nullopt};
        }
    }
    if (std::optional<local_time::PosixRules> rules = local_time::PosixRules::parse(text)) {
        constexpr std::size_t longestName = 100;
        return {local_time::Zone(console::terminalSafeText(text, longestName),
                                 std::make_shared<const local_time::PosixRules>(std::move(*rules))),
                std::nullopt, std::nullopt};
    }
    return {local_time::Zone(), notFound(*tz), std::nullopt};
}

}  // namespace hosts
