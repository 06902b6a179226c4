/*
 * Tests the registry that is kept as a text file, registry.reg, under the device's root. Most
 * tests plant a file, open or create a key, set values and close it; closing is the step whose
 * result tells whether the save worked, and the file's bytes are then compared. They cover the
 * encodings and line endings accepted on reading, the one form used for writing, what is carried
 * over or set aside in registry.reg.bad, and how links, pipes and failed writes are handled. Two
 * tests also use RegistryDocument, the parser, directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/DevicePath.h"
#include "platform/Registry.h"
#include "platform/RegistryDocument.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// Keys are named to the program without their root; in the file the same names stand under
// HKEY_LOCAL_MACHINE.
const char16_t* const kKey = u"SOFTWARE\\Tarnwick Software\\Korvalis";
const char16_t* const kInstallationKey = u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis";

// Both keys, as a registry editor exports them, with the given line ending.
std::string exported(const std::string& header, const std::string& end) {
    // Backslashes are doubled inside the quoted value, as the format asks, but not in the key
    // names. The accented letter is given as its two UTF-8 bytes, so a wrong encoding shows up in
    // the comparison.
    return header + end + end + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis]" + end +
           "\"InstallDir\"=\"\\\\Program Files\\\\Caf\xc3\xa9\"" + end + end +
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]" + end + "\"GameNum\"=dword:00000007" + end;
}

// Puts the byte-order mark first, then each 16-bit unit with its low byte first or last. The
// letter U+00E9 becomes e9 00 in little-endian order and 00 e9 in the other. The pairs are built
// as two-character strings because half of most of them is a zero byte, which would end a C
// string.
std::string utf16(const std::string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xff\xfe" : "\xfe\xff";
    for (char16_t c : widenText(text)) {
        char low = static_cast<char>(c & 0xFF);
        char high = static_cast<char>(c >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST(RegistryFile, AMissingKeyAndAnUnreadableValueAreToldApart) {
    TestDeviceRoot root(false);
    root.write("registry.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
               "\"GameNum\"=dword:0001e240\n\"CardBack\"=\"five\"\n\"Broken\"=dword:12x4\n\"Long\"=dword:123456789\n");
    // A missing key gives a null handle, whereas a missing or unreadable value gives false on an
    // open one.
    EXPECT_EQ(openRegistryKey(u"SOFTWARE\\Nobody"), nullptr);
    RegistryKey* key = openRegistryKey(kKey);
    ASSERT_NE(key, nullptr);
    int32_t value = 0;
    EXPECT_TRUE(queryRegistryNumber(key, u"gamenum", value));  // names ignore case
    // The digits are hexadecimal: 0001e240 is 123456.
    EXPECT_EQ(value, 123456);
    // In turn: a text where a number is wanted, a digit that is not hexadecimal, nine digits where
    // a 32-bit number has at most eight, and a name that is not there.
    for (const char16_t* name : {u"CardBack", u"Broken", u"Long", u"Missing"}) {
        EXPECT_FALSE(queryRegistryNumber(key, name, value));
    }
    EXPECT_TRUE(closeRegistryKey(key));
}

// A pipe would block start-up and a device would fill the memory; a file of many megabytes is
// no registry the program wrote. All are unreadable: no key is found. A guard ends the test if
// a read hangs.
TEST(RegistryFile, PipesDevicesAndHugeFilesAreUnreadable) {
    TestDeviceRoot root(false);
    std::string path = (root.path / "registry.reg").string();
    // If nothing stops it within five seconds, the alarm's signal ends the whole test process,
    // which a failed expectation could not do for a blocked read.
    alarm(5);
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    std::filesystem::remove(path);
    // Reached through a link, this device supplies zero bytes without end, so reading up to the
    // end of the file would never finish.
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    alarm(0);
    std::filesystem::remove(path);
    // Both large files begin with a valid key and differ only in the length of what follows, so
    // size alone decides: with 8 MiB the key is not found, with 1 MiB it is.
    std::string huge = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n";
    huge += "\"GameNum\"=dword:00000001\n";
    root.write("registry.reg", huge + std::string(8 << 20, ';'));
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    root.write("registry.reg", huge + std::string(1 << 20, ';'));
    RegistryKey* key = openRegistryKey(kKey);
    EXPECT_NE(key, nullptr);
    closeRegistryKey(key);
}

TEST(RegistryFile, EveryEncodingAndLineEndingOfTheEditorsIsRead) {
    const std::string version5 = "Windows Registry Editor Version 5.00";
    // Plain text with each of the three line endings, UTF-8 with a mark, and UTF-16 in both byte
    // orders. The lone carriage return is tried in both widths.
    const std::string files[] = {exported("REGEDIT4", "\n"), exported("REGEDIT4", "\r"), exported("REGEDIT4", "\r\n"),
                                 "\xef\xbb\xbf" + exported(version5, "\r\n"), utf16(exported(version5, "\r\n"), true),
                                 utf16(exported(version5, "\r"), true), utf16(exported(version5, "\n"), false)};
    for (const std::string& file : files) {
        RegistryDocument document = RegistryDocument::parse(file);
        RegistrySection* settings = document.find("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis");
        RegistrySection* installation = document.find("HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis");
        ASSERT_NE(settings, nullptr) << file;
        ASSERT_NE(installation, nullptr) << file;
        EXPECT_EQ(parseNumber(findValue(*settings, "GameNum")->data), 7u);
        EXPECT_EQ(parseText(findValue(*installation, "InstallDir")->data), "\\Program Files\\Caf\xc3\xa9");
        // Nothing in a well-formed export may be left over as text the parser found no place for.
        EXPECT_FALSE(document.unplacedText);
    }
}

TEST(RegistryFile, AVersionFiveFileIsWrittenBackAsRegedit4) {
    TestDeviceRoot root(false);
    root.write("registry.reg", utf16(exported("Windows Registry Editor Version 5.00", "\r\n"), true));
    RegistryKey* key = openRegistryKey(kKey);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(setRegistryNumber(key, u"GameNum", 8));
    ASSERT_TRUE(closeRegistryKey(key));
    // The whole file is compared: UTF-16 with CRLF goes in, and UTF-8 with plain newlines and the
    // older header comes out, with the one number changed. Everything could be carried over, so no
    // copy is set aside.
    std::string expected = exported("REGEDIT4", "\n");
    expected.replace(expected.find("00000007"), 8, "00000008");
    EXPECT_EQ(root.registryText(), expected);
    EXPECT_FALSE(root.exists("registry.reg.bad"));
}

// What a write could not carry over is kept beside the file, the latest only.
TEST(RegistryFile, AFileThatCouldNotBeReadIsKeptAsideBeforeItIsReplaced) {
    TestDeviceRoot root(false);
    // Bytes with zeros among them, a text with a key but no header line, UTF-16 without its
    // byte-order mark, and 5 MiB of semicolons. The explicit length of 11 is needed because the
    // first byte is zero.
    const std::string unreadable[] = {std::string("\x00\x01\x02 binary\n", 11), "no registry at all\n[K]\n\"v\"=dword:1\n",
                                      utf16(exported("Windows Registry Editor Version 5.00", "\r\n"), true).substr(2),
                                      std::string(5 << 20, ';')};
    for (const std::string& bytes : unreadable) {
        root.write("registry.reg", bytes);
        RegistryKey* key = createRegistryKey(kKey);
        ASSERT_TRUE(setRegistryNumber(key, u"GameNum", 3));
        ASSERT_TRUE(closeRegistryKey(key));
        // The comparison sits inside EXPECT_TRUE and the message is cut to 20 bytes, so a failure
        // does not print megabytes.
        EXPECT_TRUE(root.read("registry.reg.bad") == bytes) << bytes.substr(0, 20);
        // By now the file is one the program wrote itself. This second save must leave the copy
        // alone, or the original would be lost after one more change.
        key = createRegistryKey(kKey);
        ASSERT_TRUE(setRegistryNumber(key, u"GameNum", 4));
        ASSERT_TRUE(closeRegistryKey(key));
        EXPECT_TRUE(root.read("registry.reg.bad") == bytes) << "a readable file is replaced without a copy";
    }
    // The copy from the loop has to go first, or the last check would find it. An empty file holds
    // nothing worth keeping, so none is made for it.
    std::filesystem::remove(root.path / "registry.reg.bad");
    root.write("registry.reg", "");
    RegistryKey* key = createRegistryKey(kInstallationKey);
    closeRegistryKey(key);
    EXPECT_FALSE(root.exists("registry.reg.bad"));
}

TEST(RegistryFile, WritesKeepWhatTheProgramDoesNotKnow) {
    TestDeviceRoot root(false);
    root.write("registry.reg",
               "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n\"Colour\"=hex:01,02,\\\r\n  03\r\n"
               "; a person's note\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\r\n"
               "\"Extra\"=\"keep \\\"me\\\"\"\r\n\"GameNum\"=dword:00000001\r\n");
    RegistryKey* key = createRegistryKey(kKey);
    // Negative numbers are stored as their 32-bit two's complement, so -2 is written as fffffffe.
    ASSERT_TRUE(setRegistryNumber(key, u"GameNum", -2));
    ASSERT_TRUE(setRegistryNumber(key, u"CardBack", 5));
    ASSERT_TRUE(closeRegistryKey(key));
    // The foreign key, its continued hex value, the note and the escaped quotes all survive. A
    // changed value keeps its place and a new one goes to the end of its key. Line endings become
    // plain newlines, and the continuation line loses its indent.
    EXPECT_EQ(root.registryText(),
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"Colour\"=hex:01,02,\\\n03\n; a person's note\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n\"Extra\"=\"keep \\\"me\\\"\"\n"
              "\"GameNum\"=dword:fffffffe\n\"CardBack\"=dword:00000005\n");
}

TEST(RegistryFile, TextValuesRoundTripWithTheirEscapes) {
    TestDeviceRoot root(false);
    RegistryKey* key = createRegistryKey(u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis");
    ASSERT_TRUE(setRegistryText(key, u"InstallDir", u"\\Program Files\\Caf\u00e9 \"K\""));
    ASSERT_TRUE(closeRegistryKey(key));
    // In the file the backslashes and quotes each gain a backslash, and the UTF-16 letter is
    // stored as two UTF-8 bytes. The read below has to undo both.
    EXPECT_NE(root.registryText().find("\"InstallDir\"=\"\\\\Program Files\\\\Caf\xc3\xa9 \\\"K\\\"\""),
              std::string::npos);
    key = openRegistryKey(u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis");
    std::u16string text;
    EXPECT_TRUE(queryRegistryText(key, u"InstallDir", text));
    EXPECT_EQ(text, u"\\Program Files\\Caf\u00e9 \"K\"");
    closeRegistryKey(key);
}

TEST(RegistryFile, DeletingAKeyLeavesTheOthers) {
    // The default root comes with the installation's key, which is the one that must outlive the
    // deletion.
    TestDeviceRoot root;
    RegistryKey* key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 3);
    closeRegistryKey(key);
    EXPECT_TRUE(deleteRegistryKey(kKey));
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    EXPECT_NE(root.registryText().find("InstallDir"), std::string::npos);
}

// A link at the registry's name is read through, and the first write replaces it by the file:
// nothing it leads to, a plain file or not, is ever written.
TEST(RegistryFile, AWriteReplacesALinkAndNeverWhatItLeadsTo) {
    TestDeviceRoot root(false);
    root.write("kept/registry.reg", TestDeviceRoot::installedRegistry());
    std::filesystem::create_symlink(root.path / "kept/registry.reg", root.path / "registry.reg");
    RegistryKey* key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 3);
    ASSERT_TRUE(closeRegistryKey(key));
    // is_symlink looks at the name itself, so this shows that the link is gone and not merely that
    // the contents changed.
    EXPECT_FALSE(std::filesystem::is_symlink(root.path / "registry.reg"));
    EXPECT_NE(root.registryText().find("\"GameNum\"=dword:00000003"), std::string::npos);
    EXPECT_NE(root.registryText().find("InstallDir"), std::string::npos) << "what the link led to was read";
    EXPECT_EQ(root.read("kept/registry.reg"), TestDeviceRoot::installedRegistry());
    // One entry means that no temporary file or copy was left in the folder the link led to.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path / "kept"), {}), 1);

    std::filesystem::remove(root.path / "registry.reg");
    // The second round leads to a pipe. It can supply no registry, and opening it must not hang;
    // the save still has to put a regular file at the name and leave the pipe a pipe.
    ASSERT_EQ(::mkfifo((root.path / "kept/pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(root.path / "kept/pipe", root.path / "registry.reg");
    key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 4);
    ASSERT_TRUE(closeRegistryKey(key));
    // symlink_status does not follow links, so a link still in place would be reported as a link.
    EXPECT_EQ(std::filesystem::symlink_status(root.path / "registry.reg").type(), std::filesystem::file_type::regular);
    EXPECT_EQ(std::filesystem::status(root.path / "kept/pipe").type(), std::filesystem::file_type::fifo);
}

TEST(RegistryFile, AWriteThatCannotReplaceTheFileSaysWhy) {
    TestDeviceRoot root(false);
    // Writing a file below this name makes registry.reg a folder, and one that is not empty, so no
    // file can take its place.
    root.write("registry.reg/in the way", "");
    testing::internal::CaptureStderr();
    RegistryKey* key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 3);
    EXPECT_FALSE(closeRegistryKey(key));
    // The full message is compared: the path that could not be saved, then the system's own words
    // for the error.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Could not save " + (root.path / "registry.reg").string() + ": Is a directory\n");
}

TEST(RegistryFile, AFailedWriteKeepsTheOldFile) {
    TestDeviceRoot root;
    std::string before = root.registryText();
    RegistryKey* key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 3);
    // Armed after the value is set and just before the close, so the fault meets the save itself.
    // The old text must still be there in full.
    setFailingWrite(1);
    EXPECT_FALSE(closeRegistryKey(key));
    EXPECT_EQ(root.registryText(), before);
}

TEST(RegistryFile, DamagedTextIsReadAsFarAsItGoes) {
    const char* damaged[] = {"", "REGEDIT4", "[", "]\n[", "\"a\"=dword:1\n[HKEY_X]\n\"unterminated=dword:1",
                             "[HKEY_X]\n\"a\"\n\"b\"=\n@=\"d\"\n\"c\"=dword:\n\"e\"=\"\\", "[K]\n\"v\"=hex:0,\\",
                             "[K]\n\\=\\", "[K]\n\"v\"=hex:0,\\\n\n[L]\n\"w\"=dword:1"};
    // What each damaged text yields is left open here. Required is that parsing ends and that the
    // result is stable: written out and parsed again, it gives the same text.
    for (const char* text : damaged) {
        RegistryDocument document = RegistryDocument::parse(text);
        RegistryDocument again = RegistryDocument::parse(document.serialize());
        EXPECT_EQ(again.serialize(), document.serialize()) << text;
    }
    // The backslash promises another line, but a key header follows. The header wins, so L and its
    // value are still found.
    RegistryDocument cut = RegistryDocument::parse("[K]\n\"v\"=hex:0,\\\n[L]\n\"w\"=dword:1\n");
    ASSERT_NE(cut.find("L"), nullptr);  // a value cut short never swallows the next key
    EXPECT_NE(findValue(*cut.find("L"), "w"), nullptr);
    // A name without its closing quote costs no more than its own line; the value on the next line
    // is read as usual.
    RegistryDocument document = RegistryDocument::parse("[HKEY_X]\n\"unterminated=dword:1\n\"ok\"=dword:2\n");
    RegistryEntry* ok = findValue(*document.find("HKEY_X"), "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(parseNumber(ok->data), 2u);
}

}  // namespace
