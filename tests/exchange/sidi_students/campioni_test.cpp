// The program's sample SIDI workbooks on the demo database made with them: the enrolled sample
// imports whole, the attending one moves the student of the primary school, the one with a bad
// birth date is refused naming its cell; and the demo set-up puts them in the exchange folder.

#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/leggi_cf_alunno.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"
#include "voved/ambiente_demo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

namespace mb = platform::mb;
namespace ss = exchange::sidi_students;

// The macro must expand to a string literal, as it is joined to the next literal at compile time.
// The samples are those of the program's data folder, not copies kept with the tests.
QString campione(const QString& nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/../../data/esempi/sidi/") + nome;
}

voved::OpzioniDemo conImportSidi() {
  voved::OpzioniDemo o;
  o.importSidi = true;
  return o;
}

class CampioniSidi : public support::TestConAmbiente {
 protected:
  CampioniSidi() : support::TestConAmbiente(conImportSidi()) {}

  // Gives the first column of the first row, or an invalid QVariant when there is no row. A
  // missing student thus fails the comparison instead of reading past the end.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  ss::Scelte_Sidi scelte(const QString& scuola, const QString& classe, ss::Elenco_Sidi elenco) {
    ss::Scelte_Sidi s;
    s.elenco = elenco;
    s.scuola = scuola;
    s.vociScuole = ss::Leggi_Scuole_Istituto(ambiente(), scuola).voci;
    s.annoSc1 = QStringLiteral("2024");
    s.annoSc2 = QStringLiteral("2025");
    // The blank added to classe keeps "1A" from matching a longer class name that starts the same
    // way, and the isEmpty() test keeps the first match. Without a match voceClasse stays empty.
    // Both years must be set before this call, which takes them.
    for (const QString& voce : ss::Leggi_Classi_Scuola(ambiente(), scuola, s.annoSc1, s.annoSc2))
      if (voce.startsWith(classe + QLatin1Char(' ')) && s.voceClasse.isEmpty()) s.voceClasse = voce;
    s.dataIscrizione = QStringLiteral("12/09/2024");
    s.titolo = QStringLiteral("IMPORT ALUNNI DA SIDI");
    return s;
  }
};

// The steps build on each other in one database: the repeated import needs the students of the
// first, and the count before the refused workbook includes what the earlier runs added.
TEST_F(CampioniSidi, TheSamplesImportOnTheDemo) {
  // The counter stands one below the greatest id, so the new ids start above the greatest.
  int ok = 0;
  QString massimo, scuola;
  // Used here for the greatest id in use, returned in massimo; ok and scuola are filled too but
  // not looked at.
  ss::Leggi_CF_Alunno(ambiente(), ok, 1, QString(), massimo, scuola);
  // With a greatest id of 120 the counter would read 119, and the first student imported below
  // would get 121, the id expected after the run.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_seq_next FROM tb_alu_seq WHERE fs_seq_id = 'tb_alu_alunni'"))
                .toString(),
            QString::number(ss::Numero_Id_Alunno(massimo) - 1));

  ss::Scelte_Sidi iscritti = scelte(QStringLiteral("0005"), QStringLiteral("1A"), ss::Elenco_Sidi::Iscritti);
  ss::Esito_Sidi e =
      ss::Importa_Sidi(ambiente(), iscritti, campione(QStringLiteral("Alunni_Iscritti_2024.xls")),
                       QStringLiteral("Alunni_Iscritti_2024.xls"));
  EXPECT_TRUE(e.eseguita);
  EXPECT_EQ(e.importati, 5);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fs_alu_cn_id FROM tb_alu_alunni WHERE fs_alu_cf = 'DNTMTN13C43Z129C'")),
      QStringLiteral("0201"));
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_cf = 'BRNGLI13A41G478A'")),
      ss::Id_Alunno(ss::Numero_Id_Alunno(massimo) + 1));

  // Again: the first student is at the school already.
  host().answerMessage(mb::No, QStringLiteral("Lo Studente <BRUNI GIULIA> è già presente"));
  // The workbook brought in five students, yet a single No is prepared: refusing the first one
  // ends the run with a count of 0.
  EXPECT_EQ(ss::Importa_Sidi(ambiente(), iscritti, campione(QStringLiteral("Alunni_Iscritti_2024.xls")),
                             QStringLiteral("Alunni_Iscritti_2024.xls"))
                .importati,
            0);

  ss::Scelte_Sidi frequentanti =
      scelte(QStringLiteral("0005"), QStringLiteral("2A"), ss::Elenco_Sidi::Frequentanti);
  // Here the student is found at another school, 0003, and Yes agrees to the move to 0005.
  host().answerMessage(mb::Yes,
                       QStringLiteral("Lo Studente <ESPOSITO DAVIDE> è già presente nella tabella degli "
                                      "Alunni associato alla scuola <0003 - "));
  e = ss::Importa_Sidi(ambiente(), frequentanti, campione(QStringLiteral("Alunni_Frequentanti_2024.xls")),
                       QStringLiteral("Alunni_Frequentanti_2024.xls"));
  EXPECT_EQ(e.importati, 1);
  EXPECT_EQ(e.trasferiti, 1);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fs_alu_sc_id FROM tb_alu_alunni WHERE fs_alu_cf = 'SPSDVD12H10G478N'")),
      QStringLiteral("0005"));
  // MAX compares text here, which gives the numeric maximum because the progressive is padded to
  // four digits. 0002 shows that the move added a situation and kept the numbering going.
  EXPECT_EQ(valore(QStringLiteral("SELECT MAX(s.fs_sit_progr) FROM tb_alu_sit s, tb_alu_alunni a WHERE "
                                  "s.fs_sit_alu_id = a.fs_alu_id AND a.fs_alu_cf = 'SPSDVD12H10G478N'")),
            QStringLiteral("0002"));

  // Taken right before the refused run, so a difference afterwards can come from that run alone.
  const int prima = valore(QStringLiteral("SELECT COUNT(*) FROM tb_alu_alunni")).toInt();
  host().answerMessage(
      mb::Ok, QStringLiteral("Errore nel file <") +
                  QDir::toNativeSeparators(campione(QStringLiteral("Alunni_Iscritti_Data_Errata.xls"))) +
                  QStringLiteral(">, foglio <Alunni> alla riga 4, colonna L (Data Nascita): data non valida "
                                 "<30/02/2013>."));
  // The 30th of February stops the import at row 4. The count below shows that no student of the
  // rows above it stays behind.
  EXPECT_FALSE(ss::Importa_Sidi(ambiente(), iscritti,
                                campione(QStringLiteral("Alunni_Iscritti_Data_Errata.xls")),
                                QStringLiteral("Alunni_Iscritti_Data_Errata.xls"))
                   .eseguita);
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_alu_alunni")).toInt(), prima);
}

// Uses no fixture because the folder must already hold a workbook when preparaAmbienteDemo runs,
// and the fixture would have its environment prepared before the test body starts.
TEST(CampioniSidiDemo, TheDemoSetUpPutsThemInTheExchangeFolder) {
  QTemporaryDir dir;
  const QString localIni = dir.filePath(QStringLiteral("locale.ini"));
  const QString dati = dir.filePath(QStringLiteral("dati"));
  const QString programma = QStringLiteral(BRONDAL_TEST_DATA "/../../data");
  const QString cartella = QDir(dati).filePath(QStringLiteral("C/EXPORT/ALUNNI"));
  QDir().mkpath(cartella);
  // A workbook of the person's with a sample's name stays as it is.
  QFile mio(QDir(cartella).filePath(QStringLiteral("Alunni_Iscritti_2024.xls")));
  ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
  mio.write("mio");
  mio.close();
  voved::preparaAmbienteDemo(localIni, dati, conImportSidi(), programma);
  // Sorting by name fixes the order of the list, so it can be compared as a whole: two samples are
  // added beside the workbook that was there.
  EXPECT_EQ(
      QDir(cartella).entryList({QStringLiteral("*.xls")}, QDir::Files, QDir::Name),
      (QStringList{QStringLiteral("Alunni_Frequentanti_2024.xls"), QStringLiteral("Alunni_Iscritti_2024.xls"),
                   QStringLiteral("Alunni_Iscritti_Data_Errata.xls")}));
  // Three bytes are the "mio" written above; a sample copied over it would change the size.
  EXPECT_EQ(QFileInfo(QDir(cartella).filePath(QStringLiteral("Alunni_Iscritti_2024.xls"))).size(), 3);
  EXPECT_EQ(
      QFileInfo(QDir(cartella).filePath(QStringLiteral("Alunni_Frequentanti_2024.xls"))).size(),
      QFileInfo(QDir(programma).filePath(QStringLiteral("esempi/sidi/Alunni_Frequentanti_2024.xls"))).size());
}

}  // namespace
