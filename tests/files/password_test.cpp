// Protection: the stored form, the password dialog in both modes, the
// protection command, and protected files saved and opened again. Each real
// hash costs a fraction of a second, so the tests make only a few.
#include <gtest/gtest.h>

#include <chrono>

#include "data_file_fixture.h"
#include "files/frm_login.h"
#include "files/password.h"
#include "files/protect.h"
#include "ui/text.h"

namespace krv::test {
namespace {

// The tests go from the password record alone up to whole files. The first group calls
// IsSaneStoredForm, HashPassword and CheckPassword directly, for both the Argon2id text and the
// earlier form. ProtectTest then drives the login dialog through host.onModal, the handler that
// acts as the user while the dialog is open. It must therefore be set before the command or load
// that opens the dialog. The file tests save a protected sheet, close it and load it again,
// checking messages, sheet contents and the bytes on disk.
TEST(StoredForm, OnlySaneArgon2idStringsAreAccepted) {
  const std::string good = "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG";
  EXPECT_TRUE(IsSaneStoredForm(good));
  // Each string breaks one thing: a cost too high or zero, the wrong variant, a number beyond 32
  // bits, no hash part, a character outside Base64, or no text at all.
  for (const char* bad : {
           "$argon2id$v=19$m=4194304,t=2,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub",   // 4 GiB
           "$argon2id$v=19$m=65536,t=1000,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub",  // 1000 passes
           "$argon2id$v=19$m=65536,t=2,p=64$c29tZXNhbHQ$RdescudvJCsgt3ub",    // 64 lanes
           "$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub",      // another method
           "$argon2id$v=19$m=99999999999,t=2,p=1$c29tZXNhbHQ$RdescudvJCsgt3u",
           "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ",
           "$argon2id$v=19$m=65536,t=0,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub",
           "$argon2id$v=19$m=65536,t=2,p=1$c29t!XNhbHQ$RdescudvJCsgt3ub",
           "",
       })
    EXPECT_FALSE(IsSaneStoredForm(bad)) << bad;
}

TEST(StoredForm, HostileHashIsRefusedAtOnce) {
  PasswordRec pw;
  pw.form = PasswordRec::kStored;
  pw.stored = "$argon2id$v=19$m=4194304,t=4294967295,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(CheckPassword(pw, "anything"));
  // t=4294967295 is the largest 32-bit pass count, over 4 GiB of memory. Only a refusal made from
  // the parameters, before any hashing, can finish within 50 ms.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST(StoredForm, HashChecksTheTextAndSaltsEachTime) {
  const auto a = HashPassword("Secret あ");
  const auto b = HashPassword("Secret あ");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->form, PasswordRec::kStored);
  EXPECT_TRUE(IsSaneStoredForm(a->stored));
  // Equal texts give different strings because each call draws a new salt. Two stored forms
  // therefore cannot be compared to see whether the passwords match; CheckPassword has to be used.
  EXPECT_NE(a->stored, b->stored);
  EXPECT_TRUE(CheckPassword(*a, "Secret あ"));
  EXPECT_FALSE(CheckPassword(*a, "secret あ"));
}

TEST(StoredForm, EarlierFormComparesCodeSequences) {
  // The record is built from CP932 bytes while the check receives UTF-8, so the kanji shows that
  // both sides are brought to the same codes.
  const PasswordRec pw = EarlierPassword(ui::ToCp932("Ab組"));
  EXPECT_TRUE(CheckPassword(pw, "Ab組"));
  EXPECT_FALSE(CheckPassword(pw, "ab組"));
  // A correct beginning is not enough: the lengths must match too.
  EXPECT_FALSE(CheckPassword(pw, "Ab"));
  // A protected file whose block holds no password opens with the empty text.
  EXPECT_TRUE(CheckPassword(PasswordRec{}, ""));
  EXPECT_FALSE(CheckPassword(PasswordRec{}, "x"));
}

class ProtectTest : public DataFileTest {
 protected:
  // The dialog's script: each entry types a user name (nullptr: leave it)
  // and a password, then presses OK, or Cancel when the password is nullptr.
  struct Step {
    const char* user;
    const char* password;
  };
  void Script(std::vector<Step> steps) {
    // The steps are captured by value because the handler runs after Script has returned, when its
    // parameter no longer exists.
    host.onModal = [steps](ui::Form& form) {
      auto& login = dynamic_cast<FrmLogin&>(form);
      for (const auto& st : steps) {
        // An accepted password unloads the dialog, and the steps left over are then skipped
        // instead of pressing buttons on a closed form.
        if (!login.IsLoaded()) return;
        if (!st.password) return login.cmdCancel_Click();
        if (st.user) login.txtUserName.Text = std::string(st.user);
        login.txtPassword.Text = std::string(st.password);
        login.cmdOK_Click();
      }
    };
  }
  // Gives the application's own dialog object, so its boxes can still be inspected after it has
  // closed.
  FrmLogin& Login() { return app->Dialog<FrmLogin>(); }
};

TEST_F(ProtectTest, SetModeAsksTwiceAndRefusesEmptyOrDifferentEntries) {
  m.mnuProtect.Caption = "保護(&P)";
  s.UserName = "";
  std::vector<std::string> masks;
  // Script cannot look at the dialog between two entries, so this test supplies its own handler.
  host.onModal = [&](ui::Form& form) {
    auto& login = dynamic_cast<FrmLogin&>(form);
    masks.push_back(login.txtPassword.PasswordChar);  // first entry shown as typed
    login.txtUserName.Text = std::string("先生");
    login.cmdOK_Click();  // empty password
    login.txtPassword.Text = std::string("pass1");
    login.cmdOK_Click();  // first entry taken
    masks.push_back(login.txtPassword.PasswordChar);
    EXPECT_EQ(login.txtPassword.Text.get(), "");
    login.txtPassword.Text = std::string("pass2");
    login.cmdOK_Click();  // differs: stays confirming
    EXPECT_EQ(login.ConfirmStage, 1);
    // All five characters of "pass2" are selected, so the next typing replaces the refused entry.
    EXPECT_EQ(login.txtPassword.SelLength.get(), 5);
    // The name is changed during confirmation, and 田中, not 先生, is what must be stored: the box is
    // read when the confirming entry is accepted.
    login.txtUserName.Text = std::string("田中");
    login.txtPassword.Text = std::string("pass1");
    login.cmdOK_Click();
  };
  mnuProtect_Click(*app);
  EXPECT_EQ(masks, (std::vector<std::string>{"", "*"}));
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{
                "正しく入力してください !",
                "パスワードの確認を行います。もう一度入力してください。\nなおパスワードの表示をしません。",
                "正しく入力してください !"}));
  EXPECT_EQ(s.Head.Protect, 1);
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護解除(&P)");
  EXPECT_EQ(s.UserName, "田中");
  EXPECT_TRUE(CheckPassword(s.Password, "pass1"));
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(Login().txtPassword.Text.get(), "") << "the dialog keeps no copy";

  // Choosing it again removes the protection without a question.
  host.messages.clear();
  // Cleared so that the 1 expected below can come only from removing the protection.
  s.Modified = 0;
  mnuProtect_Click(*app);
  EXPECT_EQ(s.Head.Protect, 0);
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(ProtectTest, CancelledSetModeLeavesTheSheetUnprotected) {
  Script({{"x", nullptr}});
  mnuProtect_Click(*app);
  EXPECT_EQ(s.Head.Protect, 0);
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
  // Modified reads 1 even though the dialog was cancelled and the protection did not change.
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(ProtectTest, ProtectedFileRoundTripWithWrongTriesAndCancel) {
  s.UserName = "担任";
  auto hashed = HashPassword("Kyou-Shitsu");
  ASSERT_TRUE(hashed);
  s.Password = *hashed;
  s.Head.Protect = 1;
  AddStudent(1, 1, 1, "秘密");
  const std::string path = Path("protected.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  const std::string bytes = ReadFile(path);
  // The password must not appear in the file as plain text.
  EXPECT_EQ(bytes.find("Kyou"), std::string::npos);

  // Wrong, then right: the name in the box neither helps nor hurts.
  CloseDataFile(*app);
  // The sheet and the user name are emptied so that the values checked after loading can come only
  // from the file.
  InitData(*app, 0);
  s.UserName = "";
  // The first try differs only in letter case. The second leaves "someone" in the name box and
  // must still open the file, after which UserName is the stored 担任.
  Script({{"someone", "kyou-shitsu"}, {nullptr, "Kyou-Shitsu"}});
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"パスワードが正しくありません。もう一度入力してください !"});
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護解除(&P)");
  EXPECT_EQ(s.Student[1].Simei, "秘密");
  EXPECT_EQ(s.UserName, "担任");

  // Given up: no message, the empty sheet, no file open.
  host.messages.clear();
  Script({{nullptr, nullptr}});
  EXPECT_EQ(Load(path), 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.RowIdx[0], 0);
  EXPECT_EQ(s.Student[1].Simei, "");
  // Neither the successful load nor the cancelled one may write to the file.
  EXPECT_EQ(FirstDifference(ReadFile(path), bytes), "same");
}

TEST_F(ProtectTest, EarlierFormPasswordIsHashedAtTheNextSave) {
  // A current-format file whose block 3 still holds the complemented form.
  s.Head.Protect = 1;
  s.Password.form = PasswordRec::kStored;
  // This text is never checked against a password; it only gives the saved block a form that can
  // be found and cut out.
  s.Password.stored = "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";
  const std::string path = Path("earlier.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  std::string bytes = ReadFile(path);
  // The two-byte count stands directly before the text, hence the step back by 2.
  const std::size_t at = bytes.find(s.Password.stored) - 2;  // the count -64
  ASSERT_EQ(GetI16(bytes, at), -64);
  // Little-endian: the count 2, then each code with its bits inverted. "A" is 0x0041, inverted
  // 0xFFBE, stored as BE FF; "b" is 0x0062, inverted 0xFF9D, stored as 9D FF. The length 6 is
  // given because the zero byte would otherwise end the string.
  const std::string complemented("\x02\x00\xBE\xFF\x9D\xFF", 6);  // "Ab"
  // The stored block takes 2 + 128 bytes and its replacement 6, so everything behind it moves
  // forward by 124 bytes.
  bytes = bytes.substr(0, at) + complemented + bytes.substr(at + 2 + 128);
  WriteFile(path, bytes);

  CloseDataFile(*app);
  InitData(*app, 0);
  Script({{nullptr, "Ab"}});
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Password.form, PasswordRec::kEarlier);
  // Loading keeps the earlier form in memory; the save is what turns it into a hash.
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(s.Password.form, PasswordRec::kStored);
  const std::string saved = ReadFile(path);
  EXPECT_EQ(saved.find(complemented), std::string::npos);
  // The offset still holds because the blocks before the password have not changed in length.
  EXPECT_EQ(GetI16(saved, at), -64);

  CloseDataFile(*app);
  Script({{nullptr, "Ab"}});
  // Opening with "Ab" again proves that the new hash was made from the same password.
  EXPECT_EQ(Load(path), 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProtectTest, HostileHashInAFileIsAWrongPassword) {
  s.Head.Protect = 1;
  s.Password.form = PasswordRec::kStored;
  s.Password.stored = "$argon2id$v=19$m=2097152,t=4000,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";
  const std::string path = Path("hostile.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  CloseDataFile(*app);
  // One guess, then Cancel. The single message expected below belongs to the guess, since
  // cancelling adds none.
  Script({{nullptr, "guess"}, {nullptr, nullptr}});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load(path), 0);
  // 2 GiB and 4000 passes could not be computed within a second, so the guess is rejected without
  // hashing.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"パスワードが正しくありません。もう一度入力してください !"});
}

}  // namespace
}  // namespace krv::test
