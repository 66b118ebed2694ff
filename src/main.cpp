#include <QApplication>

#include "qt/run.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  return krv::qt::Run(qapp);
}
