#pragma once

#include "output/dispositivo.h"
#include "platform/ini/ini.h"
#include "platform/text/textfile.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace provavideo {

// The records of a preview of `righe` lines: "RIGA n è" and a column rule at the far right.
inline QStringList records(int righe) {
  QStringList r;
  for (int i = 1; i <= righe; ++i) {
    QString riga = QStringLiteral("RIGA %1 è").arg(i, 3, 10, QLatin1Char('0'));
    riga = platform::text::fitToWidth(riga, 131) + QLatin1Char('|');
    r << riga;
  }
  return r;
}

// The bytes of `testo` in the preview file, as many characters as it has.
inline QByteArray byte(const QString& testo) {
  QByteArray b;
  output::Codifica_Record_Video(b, testo, testo.size());
  return b;
}

// Writes the records as the device does: 132 characters each, no line ends.
inline void scrivi(const QString& percorso, const QStringList& records, const QByteArray& coda = {}) {
  QFile file(percorso);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("cannot write the preview");
  QByteArray record;
  for (const QString& r : records) {
    output::Codifica_Record_Video(record, r, 132);
    file.write(record);
  }
  file.write(coda);
}

// A test of the preview device in a run of its own: the temporary-files folder set, the device
// started on the preview at 132 characters.
class CorsaVideoTest : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    temp_ = QDir(prova.cartella()).filePath(QStringLiteral("temp")) + QLatin1Char('/');
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp_);
  }
  QString fileVideo() const { return temp_ + QStringLiteral("videotmp.txt"); }
  void avvia() {
    output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Video;
    int risposta = -1;
    ASSERT_EQ(
        output::Init_Dispositivo(ambiente(), 132, risposta,
                                 {QStringLiteral("Stampa_Prova_20240131.txt"), QStringLiteral("Prova")}),
        0);
  }

  QString temp_;
};

}  // namespace provavideo
