// The staff exchange window driven as a person does: an export of a surname range into the
// exchange folder and the import of that set back, with the questions, the end message and the
// run log.

#include "exchange/staff/form/qvdiimpo.h"
#include "exchange/staff/tracciati.h"
#include "output/stampante.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "prova_personale.h"
#include "support/manuali_prova.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::staff;
using namespace prova_personale;

// Each test starts from the staff rows put in by SetUp; no window exists until apri() is called,
// so a test can still prepare files or data before the load runs.
class FinestraPersonale : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    mettiPersonale(ambiente().connessione());
  }
  // The reference is taken before the move, because the pointer is empty afterwards. The host then
  // owns the window, so the reference holds only as long as the host keeps the form.
  QVDIIMPO& apri() {
    auto form = std::make_unique<QVDIIMPO>(ambiente());
    QVDIIMPO& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  QString cartella() { return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\PERSONALE\\")); }
  // Gives the first row, or an empty string when the query finds none, so an empty result does not
  // tell a missing row from an empty column.
  QString uno(const QString& sql) { return righeTabella(ambiente().connessione(), sql).value(0); }
};

// One scenario whose steps lean on each other: the set written by the first export is what the
// second export finds and what the import reads. Questions come up inside the click on CmdOk, so
// the answers for a run are put down before it, in the order they are asked. The expected text
// need only be a part of the message.
TEST_F(FinestraPersonale, EsportaUnIntervalloEReimportaConLeDomande) {
  QVDIIMPO& f = apri();
  EXPECT_TRUE(QFileInfo(cartella()).isDir()) << "the load makes the folder";
  EXPECT_TRUE(f.Opz(0).value());
  EXPECT_EQ(f.Tipo_Ricerca, 3);
  ASSERT_TRUE(f.Opz(1).click());
  ASSERT_TRUE(f.Cod_In.focus());
  ASSERT_TRUE(f.Cod_In.type(QStringLiteral("b")));
  // The check on Cod_In comes once the focus has left it, so it holds whether the capital is made
  // while typing or on leaving. Nothing is typed in Cod_Fi: its B must come from the window
  // itself.
  ASSERT_TRUE(f.Cod_Fi.focus());
  EXPECT_EQ(f.Cod_In.text(), QStringLiteral("B"));
  host().answerMessage(mb::Yes, QStringLiteral("consente di Esportare i dati relativi al personale"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono state Esportate le scritture di n.  1 Dipendenti."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.Cod_Fi.text(), QStringLiteral("B")) << "the end of the range takes its start";
  for (int file = File_Anagrafe; file <= File_Assenze; ++file)
    EXPECT_TRUE(QFileInfo(QDir(cartella()).filePath(Nome_File_Personale(file))).isFile()) << file;
  // One line break means one employee: the range B to B takes the first and leaves out the second,
  // whose surname begins with V.
  EXPECT_EQ(leggiFile(QDir(cartella()).filePath("Ana_Dip.txt")).count('\n'), 1);

  // Export again: the set is there.
  host().answerMessage(mb::Yes, QStringLiteral("consente di Esportare"));
  // With No the run stops here, so no end message is scripted and the files of the first export
  // stay for the import below.
  host().answerMessage(mb::No, QStringLiteral("Alcuni file nella cartella <") + cartella() +
                                   QStringLiteral("> già esistono.\r\nVuoi Sovrascriverli ?"));
  ASSERT_TRUE(f.CmdOk.click());

  // Import it back: Yes to the overwrite question, No to the first service, Yes to the next absence question.
  ambiente().connessione().execute("UPDATE tb_cnl_dip SET fs_dip_res_via = 'CAMBIATA' WHERE fs_dip_id = '000411'");
  // The address was changed after the export, so a Yes to the overwrite has something to put back;
  // without that change the check on the address would pass even if nothing were written.
  ASSERT_TRUE(f.Opz(0).click());
  host().answerMessage(mb::Yes, QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base di Voved."));
  host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente <BIANCHI ANNA> è già presente"));
  host().answerMessage(mb::No, QStringLiteral("Il servizio di <BIANCHI ANNA> dal <2010-09-01>"));
  host().answerMessage(mb::No, QStringLiteral("Il servizio di <BIANCHI ANNA> dal <2011-09-01>"));
  // Yes here only means going on to the next absence. An absence already stored is left out
  // whatever the answer, which is why the end message counts none.
  host().answerMessage(mb::Yes, QStringLiteral("La assenza di <BIANCHI ANNA> dal <2004-03-05>"));
  host().answerMessage(mb::Yes, QStringLiteral("La assenza di <BIANCHI ANNA> dal <2005-01-10>"));
  // Only the employee's record was written again: the message says so.
  const QString fine = QStringLiteral(
      "Sono state importate le scritture di n.  1 Dipendenti: n.  1 Anagrafiche, n.  0 Servizi e n.  0 "
      "Assenze.");
  host().answerMessage(mb::Ok, fine);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, fine);
  EXPECT_EQ(uno("SELECT fs_dip_res_via FROM tb_cnl_dip WHERE fs_dip_id = '000411'"), QStringLiteral("VIA ROMA 1"));
  const QString log = QDir(cartella()).filePath("Segnalazioni.Log");
  const QByteArray testo = leggiFile(log);
  // A log the person reads, opened for them: UTF-8 with its mark.
  EXPECT_TRUE(testo.startsWith(
      QByteArray("\xEF\xBB\xBF") +
      QStringLiteral("- Il Dipendente <BIANCHI ANNA> è già presente nella anagrafica.\n\rVuoi "
                     "Sovrascrivere la ANAGRAFICA ? Si\r\n")
          .toUtf8()))
      << testo.toStdString();
  // The first entry follows the mark and not a line break, so two matches stand for three entries:
  // the overwrite and the two absences. The two services answered No leave no entry, and Ok_Errori
  // agrees with 3.
  EXPECT_EQ(testo.count("\r\n- "), 2);
  EXPECT_EQ(f.Ok_Errori, 3);
  // The list covers the whole test, so it also shows that neither export opened a document.
  EXPECT_EQ(host().documentsOpened(), QStringList{log});
}

// Two kinds of refusal with different messages: a folder without usable personal records, and a
// record that cannot be read. Both must leave the database as it was.
TEST_F(FinestraPersonale, CartellaVuotaELineaCattiva) {
  QVDIIMPO& f = apri();
  host().answerMessage(mb::Yes, QStringLiteral("Importare le scritture"));
  host().answerMessage(mb::Ok, QStringLiteral("Non esistono file da importare nella cartella <") +
                                   cartella() + QStringLiteral(">. Impossibile proseguire"));
  ASSERT_TRUE(f.CmdOk.click());
  // Personal records missing (another file alone) or empty: the same refusal, nothing imported.
  const QStringList vuota = fotografia(ambiente().connessione());
  scriviFile(QDir(cartella()).filePath("Ser_Dip.txt"), "");
  // The three rounds are no Ana_Dip.txt at all, an empty one, and one holding just a line break.
  // The cast is needed because a bare nullptr beside string literals gives the list no common
  // type.
  for (const char* anagrafe : {static_cast<const char*>(nullptr), "", "\r\n"}) {
    if (anagrafe != nullptr) scriviFile(QDir(cartella()).filePath("Ana_Dip.txt"), anagrafe);
    host().answerMessage(mb::Yes, QStringLiteral("Importare le scritture"));
    host().answerMessage(mb::Ok, QStringLiteral("Non esistono file da importare nella cartella <") +
                                     cartella() + QStringLiteral(">. Impossibile proseguire"));
    ASSERT_TRUE(f.CmdOk.click());
    // After the refusal the focus is back on the import option, and the window stays usable for
    // the next round.
    EXPECT_TRUE(f.Opz(0).hasFocus());
    EXPECT_EQ(fotografia(ambiente().connessione()), vuota);
  }
  QFile::remove(QDir(cartella()).filePath("Ser_Dip.txt"));
  // Three fields, each closed by its separator, so the last separator does not open a fourth.
  // Fields are numbered from 0 in the message: 0, 1 and 2 are there, and the first one lacking is
  // field 3.
  scriviFile(QDir(cartella()).filePath("Ana_Dip.txt"), "solo|tre|campi|\r\n");
  const QStringList prima = fotografia(ambiente().connessione());
  host().answerMessage(mb::Yes, QStringLiteral("Importare le scritture"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Errore nel file <") +
                           QDir::toNativeSeparators(QDir(cartella()).filePath("Ana_Dip.txt")) +
                           QStringLiteral("> alla riga 1, campo 3: mancano dei campi (trovati 3 su 41)."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
  EXPECT_EQ(fotografia(ambiente().connessione()), prima);
  // The refusal comes while reading, before anything is decided, so no run log is written.
  EXPECT_FALSE(QFileInfo::exists(QDir(cartella()).filePath("Segnalazioni.Log")));
}

// The manual has to be in the data folder before Help is clicked. Its text is checked too, so that
// the manual keeps naming the log file the import leaves; both sides are compacted in the same way
// before the comparison.
TEST_F(FinestraPersonale, HelpApreIlSuoManuale) {
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVDIIMPO.PDF")));
  QVDIIMPO& f = apri();
  ASSERT_TRUE(f.Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVDIIMPO.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(QStringLiteral("Segnalazioni.Log"))));
}

}  // namespace
