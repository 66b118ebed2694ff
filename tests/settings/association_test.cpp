/*
 * Checks how a press of the association button, or a direct call of RegisterFileAssociation,
 * registers the .krv type for one user: a MIME package, a desktop entry and a default in
 * mimeapps.list. The fixture aims the host's environment map at a temporary tree, so the tests
 * read the results back as plain files and compare their text. The first tests go through the
 * settings dialog; the later ones pass the program path themselves. Towards the end, obstacles
 * such as a plain file, FIFOs and symbolic links are put in place before the call, and the tests
 * check that they survive it.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/association.h"
#include "settings/frm_settei.h"
#include "settings_fixture.h"

namespace krv::test {
namespace {

namespace fs = std::filesystem;

// Points HOME and the XDG folders of the program's environment at a fresh
// temporary tree for one test.
class AssociationTest : public SettingsTest {
 protected:
  fs::path root;
  // SetUp sets these paths without making the folders, so the code under test has to create what
  // it needs.
  fs::path data, config;

  void SetUp() override {
    SettingsTest::SetUp();
    // The process id and the test name keep parallel runs, and the tests of one run, out of each
    // other's trees.
    root = fs::temp_directory_path() / ("krv-assoc-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left a tree under the same name, and its files
    // would pass for results of this test.
    fs::remove_all(root);
    fs::create_directories(root);
    data = root / "data";
    config = root / "config";
    // The whole map is replaced. HOME gets a folder of its own, apart from data and config, so
    // that a test can tell which variable a path was built from.
    host.environment = {
        {"HOME", (root / "home").string()}, {"XDG_DATA_HOME", data.string()}, {"XDG_CONFIG_HOME", config.string()}};
  }
  void TearDown() override {
    // With an error_code the removal reports a failure instead of throwing, so a failed clean-up
    // does not fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // A file that is missing or can't be opened reads as an empty string, so the comparison with the
  // expected text fails rather than the read.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const fs::path& p, const std::string& text) {
    // An ofstream creates a file but no folders. The temporary stream below closes at the end of
    // its statement, so the file is complete when Write returns.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // Returns the first line that begins with Exec=, without its line end, or an empty string when
  // there is none.
  static std::string ExecLine(const std::string& entry) {
    std::istringstream in(entry);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("Exec=", 0) == 0) return line;
    return {};
  }

  // Presses the association button in the settings dialog, then cancels it.
  void PressCnct() {
    RunDialog([](FrmSettei& d) {
      d.cmdCnct.Click();
      // The click itself writes the files; leaving through Cancel shows that they don't wait for
      // OK.
      d.cmdCancel_Click();
    });
  }

 private:
};

TEST_F(AssociationTest, WritesTheMimeTypeTheDesktopEntryAndTheDefault) {
  host.programDir = "/opt/krv";
  PressCnct();
  EXPECT_EQ(s.SetteiCancel, 1);  // the association stays all the same

  const std::string package = Read(data / "mime" / "packages" / "krv.xml");
  EXPECT_NE(package.find("<mime-type type=\"application/x-krv\">"), std::string::npos) << package;
  EXPECT_NE(package.find("<glob pattern=\"*.krv\" case-sensitive=\"false\"/>"), std::string::npos) << package;

  const std::string entry = Read(data / "applications" / "krv.desktop");
  // A match at position 0 means that the group header is the very first line.
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
  // The program path is programDir with /krv added. %f is the field that the desktop replaces with
  // the one file to open.
  EXPECT_EQ(ExecLine(entry), "Exec=\"/opt/krv/krv\" %f");
  // The line ends on both sides make the search match the whole line and not a part of a longer
  // value.
  EXPECT_NE(entry.find("\nMimeType=application/x-krv;\n"), std::string::npos);
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);

  // There was no list before, so its full text is known: one section with one entry.
  EXPECT_EQ(Read(config / "mimeapps.list"), "[Default Applications]\napplication/x-krv=krv.desktop\n");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(AssociationTest, TheMimeDatabaseOfTheDataFolderIsRebuilt) {
  PressCnct();
  // Comparing the whole list also shows that there is a single run, and that its argument is the
  // mime folder and not the packages folder below it.
  EXPECT_EQ(host.programsRun,
            (std::vector<std::vector<std::string>>{{"update-mime-database", (data / "mime").string()}}));
}

TEST_F(AssociationTest, ThePathIsQuotedWhateverItHolds) {
  // The single backslash before d becomes two by the quoting and four by the entry's escaping,
  // which the literal below spells as eight. The space and the Japanese letters stay as they are.
  host.programDir = "/home/先生 の/a\"b`c$HOME\\d 100%";
  PressCnct();
  // Inside the quotes ", `, $ and \ take a backslash, % is doubled, and then
  // the entry's own escaping doubles every backslash.
  EXPECT_EQ(ExecLine(Read(data / "applications" / "krv.desktop")),
            "Exec=\"/home/先生 の/a\\\\\"b\\\\`c\\\\$HOME\\\\\\\\d 100%%/krv\" %f");
}

TEST_F(AssociationTest, KeepsTheOtherEntriesOfMimeappsList) {
  // The old entry has spaces around its equals sign, so it must be found by its key. Its line is
  // replaced where it stands, and the order of the others is kept.
  Write(config / "mimeapps.list",
        "[Added Associations]\n"
        "text/plain=gedit.desktop;\n"
        "\n"
        "[Default Applications]\n"
        "text/html=firefox.desktop\n"
        "application/x-krv = old.desktop\n"
        "image/png=eog.desktop\n");
  PressCnct();
  const std::string want =
      "[Added Associations]\n"
      "text/plain=gedit.desktop;\n"
      "\n"
      "[Default Applications]\n"
      "text/html=firefox.desktop\n"
      "application/x-krv=krv.desktop\n"
      "image/png=eog.desktop\n";
  EXPECT_EQ(Read(config / "mimeapps.list"), want);
  PressCnct();  // a second press writes the same again
  EXPECT_EQ(Read(config / "mimeapps.list"), want);
}

TEST_F(AssociationTest, AddsTheEntryToAnExistingSectionOrAppendsTheSection) {
  Write(config / "mimeapps.list", "[Default Applications]\ntext/html=firefox.desktop\n[Added Associations]\n");
  RegisterFileAssociation(host, "/opt/krv/krv");
  // The new entry goes directly below the section's header, ahead of the entries already there.
  EXPECT_EQ(Read(config / "mimeapps.list"),
            "[Default Applications]\napplication/x-krv=krv.desktop\ntext/html=firefox.desktop\n"
            "[Added Associations]\n");

  // The last line has no line end here. One is added, then a blank line, so that the new header
  // doesn't run into the old entry.
  Write(config / "mimeapps.list", "[Added Associations]\ntext/plain=gedit.desktop;");
  RegisterFileAssociation(host, "/opt/krv/krv");
  EXPECT_EQ(Read(config / "mimeapps.list"),
            "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
            "application/x-krv=krv.desktop\n");
}

TEST_F(AssociationTest, WithoutXdgVariablesTheHomeFoldersAreUsed) {
  host.environment.erase("XDG_DATA_HOME");
  host.environment.erase("XDG_CONFIG_HOME");
  RegisterFileAssociation(host, "/opt/krv/krv");
  const fs::path home = root / "home";
  EXPECT_TRUE(fs::exists(home / ".local" / "share" / "mime" / "packages" / "krv.xml"));
  EXPECT_TRUE(fs::exists(home / ".local" / "share" / "applications" / "krv.desktop"));
  EXPECT_TRUE(fs::exists(home / ".config" / "mimeapps.list"));
  // The folder that the erased variable named is not made.
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(AssociationTest, AFolderThatCannotBeWrittenIsPassedOver) {
  // The data folder is a plain file: nothing can be made below it, and the
  // config part is written all the same.
  Write(data, "not a folder");
  RegisterFileAssociation(host, "/opt/krv/krv");
  EXPECT_EQ(Read(data), "not a folder");
  EXPECT_TRUE(fs::exists(config / "mimeapps.list"));
}

TEST_F(AssociationTest, AMimeappsListThatIsAFifoIsLeftAloneWithoutWaiting) {
  fs::create_directories(config);
  const fs::path list = config / "mimeapps.list";
  // Opening a FIFO for reading normally blocks until a writer opens the other end, and here there
  // is no writer.
  ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0);
  ::alarm(30);  // a blocked read ends the test instead of hanging it
  RegisterFileAssociation(host, "/opt/krv/krv");
  ::alarm(0);
  // The list is still a FIFO, so no regular file was put in its place.
  EXPECT_TRUE(fs::is_fifo(list));
  EXPECT_TRUE(fs::exists(data / "applications"));
}

TEST_F(AssociationTest, WhatOthersPutBesideTheFilesIsNeitherWaitedOnNorWrittenThrough) {
  // A FIFO and a link where a fixed temporary name would be, and a link to
  // another of the user's files where a copy of a killed write would be.
  const fs::path apps = data / "applications";
  fs::create_directories(apps);
  fs::create_directories(config);
  ASSERT_EQ(::mkfifo((apps / "krv.desktop.krv-new").c_str(), 0644), 0);
  // Both links below lead to this file, so a write through either of them would change its text.
  Write(root / "victim", "keep");
  fs::create_symlink(root / "victim", config / "mimeapps.list.krv-new");
  fs::create_symlink(root / "victim", config / ".mimeapps.list.krv-save-AAAAAA");
  ::alarm(30);
  RegisterFileAssociation(host, "/opt/krv/krv");
  ::alarm(0);
  EXPECT_EQ(Read(root / "victim"), "keep");
  // The entry is written although the fixed temporary name beside it is taken.
  EXPECT_NE(ExecLine(Read(apps / "krv.desktop")), "");
  EXPECT_NE(Read(config / "mimeapps.list").find("application/x-krv=krv.desktop"), std::string::npos);
  EXPECT_TRUE(fs::is_fifo(apps / "krv.desktop.krv-new"));
  EXPECT_TRUE(fs::is_symlink(config / ".mimeapps.list.krv-save-AAAAAA"));  // not one of ours: left alone
  // No copy of our own writes is left beside the files.
  for (const fs::path& folder : {apps, config, data / "mime" / "packages"})
    for (const auto& e : fs::directory_iterator(folder))
      if (!fs::is_symlink(e.symlink_status())) {
        // The planted link carries this mark too, which is why links are skipped. symlink_status
        // looks at the link itself and not at its target.
        EXPECT_EQ(e.path().filename().string().find(".krv-save-"), std::string::npos) << e.path();
      }
}

TEST_F(AssociationTest, ALinkedMimeappsListStaysLinked) {
  Write(root / "dotfiles" / "mimeapps.list", "[Added Associations]\ntext/plain=a.desktop\n");
  fs::create_directories(config);
  fs::create_symlink(root / "dotfiles" / "mimeapps.list", config / "mimeapps.list");
  RegisterFileAssociation(host, "/opt/krv/krv");
  // Renaming a new file over this path would turn the link into a plain file and leave the linked
  // one without the entry.
  EXPECT_TRUE(fs::is_symlink(config / "mimeapps.list"));
  const std::string list = Read(root / "dotfiles" / "mimeapps.list");
  EXPECT_NE(list.find("text/plain=a.desktop"), std::string::npos);
  EXPECT_NE(list.find("application/x-krv=krv.desktop"), std::string::npos);
}

}  // namespace
}  // namespace krv::test
