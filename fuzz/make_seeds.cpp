// Writes the valid files the seed corpora start from into fuzz/corpus (run
// once from the source folder; not part of the tests):
//   cmake --build build-test --target fuzz_make_seeds && build-test/fuzz/fuzz_make_seeds fuzz/corpus
#include <cstdio>
#include <string>
#include <vector>

#include "files/binder_file.h"
#include "files/data_file_format.h"
#include "files/earlier_fixture.h"
#include "files/password.h"
#include "harness.h"
#include "sheet/init.h"

namespace {

using namespace krv;

void Seed(const std::string& corpus, const std::string& kind, const std::string& name, const std::string& bytes) {
  fuzz::Check(fuzz::WriteWholeFile(corpus + "/" + kind + "/" + name, bytes), "seed written");
}

// Data files: an empty sheet, three students with marks and results, the same
// protected (stored and earlier password forms) and with a binder link.
void DataFiles(const std::string& corpus) {
  fuzz::Window window;
  Sheet& s = window.app().s;
  s.Head.DataVer = "KRV200";
  std::vector<std::string> files;
  const auto both = [&](const std::string& name, const std::vector<float>& heights) {
    const std::string image = BuildDataFileImage(s, heights);
    Seed(corpus, "reader", name, image);
    Seed(corpus, "roundtrip", name, image);
  };
  both("empty.KRV", {});
  s.Head.Title = "２年３組 数学";
  s.UserName = "担任";
  s.Head.MKantenNum = 5;
  for (int i = 1; i <= 3; ++i) {
    const int slot = TakeFreeSlot(s);
    auto& st = s.Student[slot];
    st.Kumi = 2;
    st.Seibetu = static_cast<int16_t>(1 + i % 2);
    st.Bangou = static_cast<int16_t>(i);
    st.Simei = "生徒" + std::to_string(i);
    st.Score[0][0][1] = static_cast<float>(10 * i);
    st.Score[1][2][3] = 7.5f;
    st.KantenText[0][1] = "Ａ";
    st.Hyoutei[0] = "５";
    st.Memo = "メモ";
    s.RowIdx[++s.RowIdx[0]] = static_cast<int16_t>(slot);
  }
  s.Head.StudentNum = s.RowIdx[0];
  const std::vector<float> heights(3, 300.0f);
  both("three.KRV", heights);
  s.Head.BindFlag = 1;
  s.Head.BindName = "class.BND";
  both("binder-link.KRV", heights);
  s.Head.Protect = 1;
  s.Password = *HashPassword("pass");
  both("protected.KRV", heights);
  // The earlier, complemented password block, which the writer never makes:
  // the unprotected image with the header's flag set and block 3 replaced.
  s.Head.Protect = 0;
  const std::string plain = BuildDataFileImage(s, heights);
  MemorySource src(plain);
  ByteReader r(src);
  DataFileFront front;
  ReadDataVer(r, front.head.DataVer);
  ReadFrontAfterVersion(r, front);
  const auto block3 = static_cast<std::size_t>(r.Position()) - 2;  // the empty block, 00 00
  const std::size_t block2 = block3 - (2 + 2 * 2);                 // "担任": two characters
  ByteWriter w;
  WriteInvertedText(w, "pass");
  std::string earlier = plain.substr(0, block3) + w.Image() + plain.substr(block3 + 2);
  earlier[block2 - 6] = 1;  // Protect, followed by ViewNumFix and ViewNum
  Seed(corpus, "reader", "protected-earlier-form.KRV", earlier);
}

void EarlierFiles(const std::string& corpus) {
  test::V1File empty;
  Seed(corpus, "earlier", "empty.DAT", empty.Bytes());
  Seed(corpus, "reader", "earlier-empty.DAT", empty.Bytes());
  test::V1File three;
  for (const char* name : {"青木", "伊藤", "上田"}) three.AddStudent(name).score(0, 0, 1) = 8;
  three.Students[1].evalText(0, 1) = "○";
  three.Students[2].Memo = "メモ";
  Seed(corpus, "earlier", "three.DAT", three.Bytes());
  Seed(corpus, "reader", "earlier-three.DAT", three.Bytes());
  three.Protect = 1;
  three.UserName = "担任";
  three.Password = "pass";
  Seed(corpus, "earlier", "protected.DAT", three.Bytes());
}

void Binders(const std::string& corpus) {
  Seed(corpus, "binder", "new.BND", BuildBinderImage({}));
  Seed(corpus, "binder", "three.BND", BuildBinderImage({"数学.KRV", "理科.KRV", "新しい教科.KRV"}));
  Seed(corpus, "binder", "longer-than-its-entries.BND", BuildBinderImage({"a.KRV"}) + std::string(40, 'x'));
}

// Paste inputs: six choice bytes (view, students, row, column, spans, lock)
// and the clipboard text.
void Pastes(const std::string& corpus) {
  const auto paste = [&](const std::string& name, std::string choice, const std::string& text) {
    Seed(corpus, "paste", name, choice + text);
  };
  paste("one-value", std::string("\x03\x05\x02\x05\x11\x00", 6), "10");
  paste("block", std::string("\x03\x05\x02\x05\x00\x00", 6), "1\t2\t3\r\n4\t5\t6\r\n");
  paste("names", std::string("\x00\x02\x02\x04\x00\x00", 6), "青木\r\n伊藤\r\n上田\r\n");
  paste("weights-row", std::string("\x03\x03\x00\x05\x00\x00", 6), "0.5\t2\r\n");
  paste("unended-rows", std::string("\x03\x05\x02\x05\x00\x00", 6), "1\t2\n3\t4\r5");
  paste("locked", std::string("\x03\x05\x02\x05\x00\x09", 6), "7\r\n");
}

void Settings(const std::string& corpus) {
  Seed(corpus, "settings", "normal",
       "0\n1000\n1000\n9000\n7000\n1500\n1500\n1500\n1500\n1500\n1500\n1500\n1500\n"
       "/home/teacher/a.KRV\n/home/teacher/b.KRV\n-\n-\n-\n-\n");
  Seed(corpus, "settings", "maximised-repeats",
       "2\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n"
       "/a.KRV\n/a.KRV\n/b.KRV\n/a.KRV\n\n/c.KRV\n");
  Seed(corpus, "settings", "not-numbers", "x\n1e40\n-2147483649\n 12 \nNaN\n0x10\n\n-1\n99999999999\n\n\n\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string corpus = argc > 1 ? argv[1] : "fuzz/corpus";
  DataFiles(corpus);
  EarlierFiles(corpus);
  Binders(corpus);
  Pastes(corpus);
  Settings(corpus);
  std::puts("seeds written");
  return 0;
}
