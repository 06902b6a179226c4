#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/FileFaults.h"
#include "platform/Registry.h"
#include "platform/RegistryDocument.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

const char16_t* const kKey = u"SOFTWARE\\Tarnwick Software\\Korvalis";

TEST(RegistryFile, AMissingKeyAndAnUnreadableValueAreToldApart) {
    TestDeviceRoot root(false);
    root.write("registry.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
               "\"GameNum\"=dword:0001e240\n\"CardBack\"=\"five\"\n\"Broken\"=dword:12x4\n\"Long\"=dword:123456789\n");
    EXPECT_EQ(openRegistryKey(u"SOFTWARE\\Nobody"), nullptr);
    RegistryKey* key = openRegistryKey(kKey);
    ASSERT_NE(key, nullptr);
    int32_t value = 0;
    EXPECT_TRUE(queryRegistryNumber(key, u"gamenum", value));  // names ignore case
    EXPECT_EQ(value, 123456);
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
    alarm(5);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    std::filesystem::remove(path);
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    alarm(0);
    std::filesystem::remove(path);
    std::string huge = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n";
    huge += "\"GameNum\"=dword:00000001\n";
    root.write("registry.reg", huge + std::string(8 << 20, ';'));
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    root.write("registry.reg", huge + std::string(1 << 20, ';'));
    RegistryKey* key = openRegistryKey(kKey);
    EXPECT_NE(key, nullptr);
    closeRegistryKey(key);
}

TEST(RegistryFile, WritesKeepWhatTheProgramDoesNotKnow) {
    TestDeviceRoot root(false);
    root.write("registry.reg",
               "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n\"Colour\"=hex:01,02,\\\r\n  03\r\n"
               "; a person's note\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\r\n"
               "\"Extra\"=\"keep \\\"me\\\"\"\r\n\"GameNum\"=dword:00000001\r\n");
    RegistryKey* key = createRegistryKey(kKey);
    ASSERT_TRUE(setRegistryNumber(key, u"GameNum", -2));
    ASSERT_TRUE(setRegistryNumber(key, u"CardBack", 5));
    ASSERT_TRUE(closeRegistryKey(key));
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
    EXPECT_NE(root.registryText().find("\"InstallDir\"=\"\\\\Program Files\\\\Caf\xc3\xa9 \\\"K\\\"\""),
              std::string::npos);
    key = openRegistryKey(u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis");
    std::u16string text;
    EXPECT_TRUE(queryRegistryText(key, u"InstallDir", text));
    EXPECT_EQ(text, u"\\Program Files\\Caf\u00e9 \"K\"");
    closeRegistryKey(key);
}

TEST(RegistryFile, DeletingAKeyLeavesTheOthers) {
    TestDeviceRoot root;
    RegistryKey* key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 3);
    closeRegistryKey(key);
    EXPECT_TRUE(deleteRegistryKey(kKey));
    EXPECT_EQ(openRegistryKey(kKey), nullptr);
    EXPECT_NE(root.registryText().find("InstallDir"), std::string::npos);
}

TEST(RegistryFile, AFailedWriteKeepsTheOldFile) {
    TestDeviceRoot root;
    std::string before = root.registryText();
    RegistryKey* key = createRegistryKey(kKey);
    setRegistryNumber(key, u"GameNum", 3);
    setFailingWrite(1);
    EXPECT_FALSE(closeRegistryKey(key));
    EXPECT_EQ(root.registryText(), before);
}

TEST(RegistryFile, DamagedTextIsReadAsFarAsItGoes) {
    const char* damaged[] = {"", "REGEDIT4", "[", "]\n[", "\"a\"=dword:1\n[HKEY_X]\n\"unterminated=dword:1",
                             "[HKEY_X]\n\"a\"\n\"b\"=\n@=\"d\"\n\"c\"=dword:\n\"e\"=\"\\", "[K]\n\"v\"=hex:0,\\",
                             "[K]\n\\=\\", "[K]\n\"v\"=hex:0,\\\n\n[L]\n\"w\"=dword:1"};
    for (const char* text : damaged) {
        RegistryDocument document = RegistryDocument::parse(text);
        RegistryDocument again = RegistryDocument::parse(document.serialize());
        EXPECT_EQ(again.serialize(), document.serialize()) << text;
    }
    RegistryDocument cut = RegistryDocument::parse("[K]\n\"v\"=hex:0,\\\n[L]\n\"w\"=dword:1\n");
    ASSERT_NE(cut.find("L"), nullptr);  // a value cut short never swallows the next key
    EXPECT_NE(findValue(*cut.find("L"), "w"), nullptr);
    RegistryDocument document = RegistryDocument::parse("[HKEY_X]\n\"unterminated=dword:1\n\"ok\"=dword:2\n");
    RegistryEntry* ok = findValue(*document.find("HKEY_X"), "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(parseNumber(ok->data), 2u);
}

}  // namespace
