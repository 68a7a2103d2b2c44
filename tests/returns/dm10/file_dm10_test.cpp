// The DM10/M files of a month: golden files byte for byte, and the rules of the format checked
// again here without the writer's code (one line of 120 x N characters, the same contributions in
// every record, the progressives, the "**24" row against the "B" rows).

#include "returns/monthly/file_dm10.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;
namespace col = Colonna_DM10;
namespace rr = Riga_DM10;

// A file that cannot be opened gives "<assente>", so it cannot pass for an empty one in a
// comparison.
QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// Against tests/data/returns/dm10/<nome>; with BRONDAL_AGGIORNA_ORO set the file is written instead.
void confrontaOro(const QString& nome, const QByteArray& byte) {
  const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/returns/dm10");
  const QString percorso = cartella + QLatin1Char('/') + nome;
  // In this mode nothing is compared: the bytes just produced become the expected ones, so the new
  // golden files have to be read before they are kept.
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QDir().mkpath(cartella);
    QFile out(percorso);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(byte);
    return;
  }
  EXPECT_EQ(leggi(percorso), byte) << nome.toStdString();
}

// The records of a file, checked by the rules of the format.
QStringList controllaFile(const QByteArray& byte, bool unaRiga) {
  // Gathers the records as 120-character strings from either layout, so the offsets below hold for
  // both.
  QStringList record;
  EXPECT_TRUE(byte.endsWith("\r\n"));
  if (unaRiga) {
    const QByteArray riga = byte.left(byte.size() - 2);
    EXPECT_FALSE(riga.contains('\n'));
    EXPECT_EQ(riga.size() % 120, 0);
    for (qsizetype i = 0; i < riga.size(); i += 120) record << QString::fromLatin1(riga.mid(i, 120));
  } else {
    // The final line end is cut off before the split, so the last piece has no '\r' while the
    // others still do; both forms are accepted.
    for (const QByteArray& r : byte.left(byte.size() - 2).split('\n')) {
      const QByteArray testo = r.endsWith('\r') ? r.left(r.size() - 1) : r;
      EXPECT_FALSE(testo.contains('\r'));
      EXPECT_EQ(testo.size(), 119);
      // A line holds 119 characters here; the blank brings the record back to 120.
      record << QString::fromLatin1(testo) + QLatin1Char(' ');
    }
  }
  EXPECT_GE(record.size(), 7);
  EXPECT_LE(record.size(), 11);
  // EXPECT does not stop the function, and the checks below index fixed records, so a short file
  // leaves here.
  if (record.size() < 7) return record;
  EXPECT_EQ(record[0].left(1) + record[1].left(1) + record[2].left(1), QStringLiteral("126"));
  // The contributions stand at offset 5 in the first record and at 17 in all the others.
  const QString contributi = record[0].mid(5, 12);
  double somme[4] = {0, 0, 0, 0};
  for (qsizetype i = 1; i < record.size(); ++i) EXPECT_EQ(record[i].mid(17, 12), contributi) << i;
  for (qsizetype i = 3; i < record.size(); ++i) {
    const QString& r = record[i];
    EXPECT_EQ(r.left(1), QStringLiteral("3"));
    // The progressive counts from 1 and includes the three heading records: index 3 must read
    // "0004".
    EXPECT_EQ(r.mid(29, 4), QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    const QString rigo = r.mid(34, 4);
    // Only detail rows marked "B" are added up; the two "**" rows are left out, or the total would
    // be counted into itself. The four amounts are 12 digits wide, at offsets 38, 50, 62 and 74.
    if (r.mid(33, 1) == QLatin1String("B") && rigo != QLatin1String("**24") && rigo != QLatin1String("**33"))
      for (int k = 0; k < 4; ++k) somme[k] += r.mid(38 + 12 * k, 12).toDouble();
    // Compared with the sums gathered so far, so the "B" rows have to come before this row.
    if (rigo == QLatin1String("**24"))
      for (int k = 0; k < 4; ++k) {
        // A gap of 1 is accepted because rounding each row can differ from rounding the sum:
        // 3000.4 and 1000.3 give 3000 + 1000 = 4000, while 4000.7 rounds to 4001.
        EXPECT_LE(std::fabs(r.mid(38 + 12 * k, 12).toDouble() - somme[k]), 1.0) << k;
      }
  }
  EXPECT_EQ(record[record.size() - 3].mid(34, 4), QStringLiteral("FZ00"));
  EXPECT_EQ(record[record.size() - 1].mid(34, 4), QStringLiteral("**33"));
  return record;
}

// Holds one month's totals and INPS positions, with the output under the test's own folder. Tests
// change T or add the second position before calling the writer.
class FileDm10 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    ambiente().connessione().execute(QStringLiteral(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome, fs_user_cod_fis) "
        "VALUES ('9901', 'PGIC81200X', 'Istituto Comprensivo', 'Perugia 12', '94012340549')"));
    ambiente().connessione().execute(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
        "('990001', 'ROSSI', 'MARIO', 'RSSMRA70A01G478X')"));
    uscita = prova.cartella() + QStringLiteral("/export/");
    // The last general code is the output folder, where the tests then look for the files.
    v.Codici_Generali = {QStringLiteral("9901"), QStringLiteral("990001"), QStringLiteral("0002"),
                         QStringLiteral("990001"), uscita};
    v.Posizioni_Inps[0] = {QStringLiteral("1234567890"), QStringLiteral("5501"), QStringLiteral("70101"),
                           QStringLiteral("CA12345678901234"), QStringLiteral("A001"), QStringLiteral("P001")};
    // The fractions bring rounding into play. The ninth and tenth values are staff: 1 + 1 here and
    // 0 + 2 for part-time.
    T[rr::Tempo_Pieno] = {0, 40, 0, 0, 3000.4, 700.6, 0, 60, 1, 1, 0, 0, 0};
    T[rr::Part_Time] = {0, 0, 0, 52, 1000.3, 250.2, 0, 30, 0, 2, 150, 0, 0};
  }
  // Gives the accessory staff a position of their own, which sends their row to a separate "CA"
  // file.
  void posizioneAccessoria() {
    v.Posizioni_Inps[1] = {QStringLiteral("9876543210"), QStringLiteral("5502"), QStringLiteral("70102"),
                           QStringLiteral("CA98765432109876"), QStringLiteral("A002"), QStringLiteral("    ")};
  }
  // By default the files go to "DM10"; job 4 sends them to "UniEMens", or to "UniEMensInd" when
  // ind is true. Month and year end up in the file name.
  Scelte_File_DM10 scelte(int lavoro = 0, bool ind = false) {
    return {.Variabili = v,
            .Tipo_Lavoro = lavoro,
            .UniEmens_Ind = ind,
            .Mese_Ril = QStringLiteral("03"),
            .Anno_Sel = QStringLiteral("2024"),
            .Data_Stampa = QStringLiteral("05/03/2024"),
            .Titolo = QStringLiteral("TITOLO")};
  }
  QString file(const char* cartella, const char* nome) {
    return uscita + QString::fromLatin1(cartella) + QLatin1Char('/') + QString::fromLatin1(nome);
  }
  // Lists whatever files are in the folder, so an exact comparison also catches a leftover the run
  // should have removed.
  QStringList nomi(const char* cartella) {
    return QDir(uscita + QString::fromLatin1(cartella)).entryList(QDir::Files, QDir::Name);
  }

  // Ends with a slash, because the helpers append the folder name directly.
  QString uscita;
  Variabili_Anno v;
  // Starts at zero; rows a test does not fill count as no staff and no pay.
  Tabella_Totali_DM10 T{};
};

TEST_F(FileDm10, UnaPosizione) {
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  EXPECT_EQ(nomi("DM10"), QStringList{QStringLiteral("DM10_CO_03_2024.TXT")});
  const QByteArray byte = leggi(file("DM10", "DM10_CO_03_2024.TXT"));
  // Eleven records is the upper limit controllaFile allows, reached with both full-time and
  // part-time rows filled.
  EXPECT_EQ(controllaFile(byte, true).size(), 11);
  confrontaOro(QStringLiteral("una_posizione.TXT"), byte);
  EXPECT_TRUE(host().messageTexts().isEmpty());
}

TEST_F(FileDm10, DuePosizioni) {
  posizioneAccessoria();
  T[rr::Accessori] = {0, 5, 0, 0, 400, 90, 0, 0, 2, 0, 0, 0, 0};
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  // Sorted by name, so "CA" comes before "CO".
  EXPECT_EQ(nomi("DM10"), (QStringList{QStringLiteral("DM10_CA_03_2024.TXT"), QStringLiteral("DM10_CO_03_2024.TXT")}));
  const QByteArray co = leggi(file("DM10", "DM10_CO_03_2024.TXT"));
  const QByteArray ca = leggi(file("DM10", "DM10_CA_03_2024.TXT"));
  controllaFile(co, true);
  const QStringList acc = controllaFile(ca, true);
  // Stops the test here if the count is wrong, since acc[7] is read next.
  ASSERT_EQ(acc.size(), 9);
  // The "**24" of the accessory file sums only the accessory rows: A002 2 + MA00 2 + FZ00 2.
  EXPECT_EQ(acc[7].mid(38, 48), QStringLiteral("000000000006000000000005000000000400000000000090"));
  confrontaOro(QStringLiteral("due_posizioni_CO.TXT"), co);
  confrontaOro(QStringLiteral("due_posizioni_CA.TXT"), ca);
}

TEST_F(FileDm10, AccessoriSenzaPosizioneNelFileOrdinario) {
  T[rr::Accessori] = {0, 5, 0, 0, 400, 90, 0, 0, 2, 0, 0, 0, 0};
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  EXPECT_EQ(nomi("DM10"), QStringList{QStringLiteral("DM10_CO_03_2024.TXT")});
  const QByteArray byte = leggi(file("DM10", "DM10_CO_03_2024.TXT"));
  const QStringList r = controllaFile(byte, true);
  // The full-time row carries the accessory staff, days, pay and contributions.
  EXPECT_EQ(r[4].mid(34, 4), QStringLiteral("A001"));
  // Staff 1 + 1 + 2 = 4, days 40 + 5 = 45, pay 3000.4 + 400 = 3400.4 written as 3400,
  // contributions 700.6 + 90 = 790.6 written as 791.
  EXPECT_EQ(r[4].mid(38, 48), QStringLiteral("000000000004000000000045000000003400000000000791"));
  EXPECT_EQ(r[3].mid(38, 12), QStringLiteral("000000000006"));  // all staff on the "A" row
  // The writer changes the caller's table: the accessory amounts are moved to the full-time row
  // and their own row is emptied, so T is not the same after the call.
  EXPECT_EQ(T[rr::Accessori][col::Retribuzione], 0);
  confrontaOro(QStringLiteral("accessori_nel_file_ordinario.TXT"), byte);
}

TEST_F(FileDm10, UniEmensUnRecordPerRiga) {
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(4), T));
  const QByteArray byte = leggi(file("UniEMens", "DM10_CO_03_2024.TXT"));
  controllaFile(byte, false);
  confrontaOro(QStringLiteral("uniemens.TXT"), byte);
  // The individual flag changes the folder and not a byte of the content.
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(4, true), T));
  EXPECT_EQ(leggi(file("UniEMensInd", "DM10_CO_03_2024.TXT")), byte);
}

TEST_F(FileDm10, UnaPosizioneSenzaPagaRinominaIlFilePrecedente) {
  posizioneAccessoria();
  T[rr::Accessori] = {0, 5, 0, 0, 400, 90, 0, 0, 2, 0, 0, 0, 0};
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  // Kept before the second run, to prove later that the ".old" file is this one and not the
  // "prima" written below.
  const QByteArray primo = leggi(file("DM10", "DM10_CA_03_2024.TXT"));
  // An earlier ".old" is replaced.
  QFile vecchio(file("DM10", "DM10_CA_03_2024.old"));
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("prima");
  vecchio.close();
  // The position stays but has no pay left, which is the case that renames its earlier file.
  T[rr::Accessori] = {};
  host().answerMessage(mb::Ok, QStringLiteral("di una precedente elaborazione è stato rinominato in <"));
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  // The "CA" file is gone under its old name, so it cannot be taken for a return of this run.
  EXPECT_EQ(nomi("DM10"), (QStringList{QStringLiteral("DM10_CA_03_2024.old"), QStringLiteral("DM10_CO_03_2024.TXT")}));
  EXPECT_EQ(leggi(file("DM10", "DM10_CA_03_2024.old")), primo);
  const auto& m = host().messages().back();
  EXPECT_EQ(m.text, QStringLiteral("Il file <") + QDir::toNativeSeparators(file("DM10", "DM10_CA_03_2024.TXT")) +
                        QStringLiteral("> di una precedente elaborazione è stato rinominato in <") +
                        QDir::toNativeSeparators(file("DM10", "DM10_CA_03_2024.old")) +
                        QStringLiteral(">: nel mese non risultano retribuzioni per quella posizione INPS."));
  EXPECT_EQ(m.title, QStringLiteral("TITOLO"));
  EXPECT_EQ(m.style, mb::Information);
  // A second run replaces the ordinary file and tells nothing more.
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  // The earlier "CA" file has already been renamed, so there is nothing left to report and the
  // count stays at 1.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(FileDm10, DiscoPienoAnnullatoNonLasciaNulla) {
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  const QByteArray prima = leggi(file("DM10", "DM10_CO_03_2024.TXT"));
  // Makes the second run's content differ, so a replaced file would not match the bytes read
  // before.
  T[rr::Tempo_Pieno][col::Contributi] = 999;
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  {
    // The full disk lasts only for this block; the checks after it run with normal writing.
    support::DiscoPieno disco(100);
    EXPECT_FALSE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  }
  EXPECT_EQ(nomi("DM10"), QStringList{QStringLiteral("DM10_CO_03_2024.TXT")});
  // Cancelling leaves the previous month's file whole: the old one is not lost when the new one
  // cannot be finished.
  EXPECT_EQ(leggi(file("DM10", "DM10_CO_03_2024.TXT")), prima);
}

TEST_F(FileDm10, DiscoPienoRiprovatoScriveTutto) {
  support::DiscoPieno disco(100);
  // The disk is freed while the message is being answered, so the retry that follows finds room.
  // The callback holds a reference, so disco must outlive the call.
  host().answerMessage(mb::Retry, QStringLiteral("Disco Pieno"), [&disco] { disco.libera(); });
  ASSERT_TRUE(Scrivi_Files_DM10(ambiente(), scelte(), T));
  EXPECT_EQ(nomi("DM10"), QStringList{QStringLiteral("DM10_CO_03_2024.TXT")});
  // Checks that the retry wrote a complete set of records, without a piece of the failed attempt
  // in front.
  controllaFile(leggi(file("DM10", "DM10_CO_03_2024.TXT")), true);
}

}  // namespace
