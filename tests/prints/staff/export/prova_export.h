#pragma once

// The staff print window in export mode on the demo database, its export folder and the golden
// files of the export.

#include "../prova_staff.h"
#include "platform/text/italian.h"
#include "prints/staff/export_tfr.h"

#include <QByteArray>
#include <QSet>

namespace prova_export {

using prints::staff::QVDISTDI;

// The four files with their default names, in the order of the line arrays.
inline const QStringList kFile = {QStringLiteral("ANADIP.TXT"), QStringLiteral("NOMINE.TXT"),
                                  QStringLiteral("ASSENZE0.TXT"), QStringLiteral("ASSENZER.TXT")};

class ProvaExport : public prova_staff::ProvaStaff {
 protected:
  void SetUp() override {
    ProvaStaff::SetUp();
    platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Parametri_TFR,
                               QStringLiteral("Path_Files"), cartellaExport());
  }

  // The folder of the four files, with its trailing separator.
  QString cartellaExport() const { return prova.cartella() + QStringLiteral("/export/"); }

  // The export as the window runs it: the options dialog leaves `selezione` as the export
  // selection, and the export procedures are the window's hooks.
  static prints::staff::Estensioni_QVDISTDI estensioni(const QString& selezione) {
    prints::staff::Estensioni_QVDISTDI e;
    e.MediaSof = [selezione](QVDISTDI& f) { f.Arrays.Selezioni_Stampa[4] = selezione; };
    e.Intesta_x_Export = &prints::staff::Intesta_x_Export;
    e.Export_Servizi_Assenze = &prints::staff::Export_Servizi_Assenze;
    e.Scrivi_Files_Export = &prints::staff::Scrivi_Files_Export;
    return e;
  }

  // Opens the window, turns the export on and runs it; gives the control list of the preview.
  QStringList esporta(QVDISTDI& f) {
    EXPECT_TRUE(f.Altre_Sel1.click());
    EXPECT_TRUE(f.CmdOk.click());
    return chiudiVideo();
  }

  QByteArray leggi(const QString& nome) const {
    QFile file(cartellaExport() + nome);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

  // The names in the export folder.
  QStringList contenuto() const {
    return QDir(cartellaExport()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }

  // Service periods (employee and progressive) and absences (employee and first day) marked as
  // exported.
  QSet<QString> serviziSegnati() {
    QSet<QString> s;
    auto rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_scol_dip_id, fs_scol_prog FROM tb_per_scol WHERE fs_scol_pensione = '1'"));
    for (; !rs.eof(); rs.moveNext())
      s.insert(rs.text(QStringLiteral("fs_scol_dip_id")) + rs.text(QStringLiteral("fs_scol_prog")));
    return s;
  }
  QSet<QString> assenzeSegnate() {
    QSet<QString> s;
    auto rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_assdip_dip_id, fd_assdip_dt_ini FROM tb_per_assdip WHERE fs_assdip_sc = '1'"));
    for (; !rs.eof(); rs.moveNext())
      s.insert(rs.text(QStringLiteral("fs_assdip_dip_id")) +
               platform::text::formatDate(rs.value(QStringLiteral("fd_assdip_dt_ini")).toDate()));
    return s;
  }

  // The same keys read back from the lines of the files.
  static QSet<QString> serviziNelFile(const QByteArray& nomine) {
    QSet<QString> s;
    for (const QByteArray& r : righe(nomine)) {
      const QByteArray id = r.right(9).left(8);
      s.insert(QString::fromLatin1(id.left(4) + "00" + id.mid(4, 4)));
    }
    return s;
  }
  static QSet<QString> assenzeNelFile(const QByteArray& assenze, QVDISTDI& f) {
    QSet<QString> s;
    for (const QByteArray& r : righe(assenze)) {
      // The absence's recorded first day is not in the file: the line's own first day and the
      // employee are looked up among his absences.
      const QString dip = QString::fromLatin1(r.right(9).left(4));
      const QString da = QString::fromLatin1(r.mid(29, 10)).replace(QLatin1Char('-'), QLatin1Char('/'));
      auto rs = f.ambiente().connessione().query(
          QStringLiteral("SELECT fd_assdip_dt_ini FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND "
                         "fd_assdip_dt_ini <= ? AND fd_assdip_dt_end >= ?"),
          {dip, QVariant(*platform::text::parseDate(da)), QVariant(*platform::text::parseDate(da))});
      if (!rs.eof()) s.insert(dip + platform::text::formatDate(rs.value(QStringLiteral("fd_assdip_dt_ini")).toDate()));
    }
    return s;
  }

  // The records of a file, each without its CR LF; a record not ended by CR LF fails the test.
  static QList<QByteArray> righe(const QByteArray& testo) {
    QList<QByteArray> r = testo.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& x : r) {
      EXPECT_TRUE(x.endsWith('\r')) << x.constData();
      x.chop(1);
    }
    return r;
  }

  // Compares a file of the export folder byte for byte with tests/data/tfr/<caso>/<nome>; with
  // BRONDAL_AGGIORNA_ORO set in the environment the golden file is written instead.
  void confrontaFile(const QString& caso, const QString& nome) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/tfr/") + caso;
    const QByteArray scritto = leggi(nome);
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(cartella);
      QFile out(cartella + QLatin1Char('/') + nome);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(scritto);
      return;
    }
    QFile in(cartella + QLatin1Char('/') + nome);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    const QByteArray atteso = in.readAll();
    const QList<QByteArray> a = atteso.split('\n');
    const QList<QByteArray> o = scritto.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), o.size()); ++i)
      ASSERT_EQ(a.value(i), o.value(i)) << nome.toStdString() << " riga " << i + 1;
    EXPECT_EQ(atteso, scritto) << nome.toStdString();
  }
};

}  // namespace prova_export
