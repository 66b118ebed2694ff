// Every name a font family goes by. A face carries its family name in
// several languages (IPA Gothic is "IPAGothic" and "IPAゴシック"), and the
// toolkit lists each family by the one that suits the desktop's language, so
// a name stored in a sheet or written in the program finds its face only when
// it is compared with all of them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace krv::qt {

// The family names (name ids 1 and 16, in every language) recorded in the
// OpenType "name" table `table`; a damaged table gives what it holds intact.
QStringList FamilyNamesInTable(const QByteArray& table);

// The installed family, by the name the toolkit lists it under, that goes by
// `name` in any language (letter case aside); empty when none does.
QString InstalledFamily(const QString& name);

}  // namespace krv::qt
