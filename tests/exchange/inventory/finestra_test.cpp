// The window and its header dialog on the scripted host: the load while the parameters are
// incomplete, the dialog's checks and its six keys written together, a whole run from the window.

#include "exchange/inventory/form/par_exin.h"
#include "exchange/inventory/form/qvmaexin.h"
#include "exchange/inventory/righe_sidi.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "platform/printer/printer.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "support/manuali_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::inventory;

// The tests drive the window QVMAEXIN and its header dialog Par_ExIn without a user: the host is
// told beforehand what to do with a dialog and how to answer a message, and then runLoad() or a
// click sets the code going. That order matters, because the dialog and the questions come up
// inside the call itself. What was typed is judged through the shared settings file, read back by
// chiavi(), and through the state of the window. The checks on the six values are also tried
// directly with Salva_Parametri_Fornitura, without a dialog.
class FinestraSidi : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // Records the host's current printer as the chosen one before the test body runs. This goes to
    // the local ini, not to the shared file that ini() returns, so the six parameters start
    // untouched.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }
  QString ini() { return shell::File_Ini_Condiviso(ambiente()); }
  // Returns the six values in the order of Chiavi_Parametri, the same order as the Par_Ex boxes
  // and the array given to Salva_Parametri_Fornitura: 0 folder, 1 school code, 3 separator, 4
  // year, 5 the "Cod. Meccanografico". Joined with an empty string the list is empty only when all
  // six are, which is how the tests show that nothing was stored.
  QStringList chiavi() {
    QStringList k;
    for (const QString& c : Chiavi_Parametri()) k << c;
    return platform::ini::readStrings(ini(), Sezione_Export_Inventario, k);
  }
  // The closing slash is needed: the tests append file names such as TESTATA.TXT directly to this
  // text.
  QString cartella() { return QDir(prova.cartella()).filePath(QStringLiteral("sidi")) + QLatin1Char('/'); }
};

TEST_F(FinestraSidi, ParametriIncompletiAnnullaENoPoiOk) {
  // Annulla once, No to the question; then the dialog again, filled and Ok.
  host().onModal<Par_ExIn>(QStringLiteral("Par_ExIn"), [](Par_ExIn& d) { d.CmdAnnulla.click(); });
  // Answering No sends the load back to the dialog, so a second handler has to be queued below.
  // With Yes the load would end in an exception, as the next test shows.
  host().answerMessage(mb::No, QStringLiteral("I parametri di testata non sono completi. Vuoi abbandonare la funzione ?"));
  const QString dove = cartella();
  host().onModal<Par_ExIn>(QStringLiteral("Par_ExIn"), [dove](Par_ExIn& d) {
    // The reopened dialog offers defaults although nothing has been stored: folder, SX01, "|" and
    // 2011. Boxes 1 and 5, the two codes, are the ones a user has to supply.
    EXPECT_EQ(d.Par_Ex(0).text(), QStringLiteral("C:\\EXPORT\\INVENTARIO\\"));
    EXPECT_EQ(d.Par_Ex(2).text(), QStringLiteral("SX01"));
    EXPECT_EQ(d.Par_Ex(3).text(), QStringLiteral("|"));
    EXPECT_EQ(d.Par_Ex(4).text(), QStringLiteral("2011"));
    d.Par_Ex(0).setText(dove);
    // Typed partly in small letters; the settings must hold PGIC81200X. Box 1 stays empty on
    // purpose, since one of the two codes is enough.
    d.Par_Ex(5).setText(QStringLiteral("pgic81200x"));
    d.Par_Ex(4).setText(QStringLiteral("2024"));
    d.CmdOK.click();
  });
  auto finestra = std::make_unique<QVMAEXIN>(ambiente());
  finestra->runLoad();
  ASSERT_TRUE(finestra->isLoaded());
  EXPECT_EQ(chiavi(), (QStringList{dove, QString(), QStringLiteral("SX01"), QStringLiteral("|"), QStringLiteral("2024"),
                                   QStringLiteral("PGIC81200X")}));
  // The test does not create this folder itself, so it must exist as a result of the accepted
  // parameters.
  EXPECT_TRUE(QDir(dove).exists());
  // The caption shows the year just typed and not the default 2011, so the window reads the
  // parameters after the dialog has closed.
  EXPECT_EQ(finestra->Anno_Ges.caption(), QStringLiteral("2024"));
}

TEST_F(FinestraSidi, AbbandonareLaFunzione) {
  host().onModal<Par_ExIn>(QStringLiteral("Par_ExIn"), [](Par_ExIn& d) { d.CmdAnnulla.click(); });
  // This is the tail of the longer question in the previous test; a part of the message is enough
  // for the host to match it.
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi abbandonare la funzione ?"));
  auto finestra = std::make_unique<QVMAEXIN>(ambiente());
  // Leaving is signalled by an exception out of runLoad(), so a caller must not go on with the
  // window: isLoaded() stays false.
  EXPECT_THROW(finestra->runLoad(), shell::Fine_Programma);
  EXPECT_FALSE(finestra->isLoaded());
  // Two outcomes are accepted: no settings file, or a file in which the six keys are empty.
  EXPECT_FALSE(QFile::exists(ini()) && !chiavi().join(QString()).isEmpty());
}

TEST_F(FinestraSidi, OkControllaTuttoPrimaDiScrivere) {
  // One fault per row, with the other values good. The first row lacks both codes, the next two
  // leave a required field empty, then come separators that are refused, and last a folder that
  // cannot be created under /proc. An empty separator counts as a missing field, while a blank or
  // "| " counts as a wrong one, so the value is not trimmed before it is checked.
  const struct {
    const char* valori[6];
    const char* messaggio;
  } casi[] = {
      {{"/tmp/x", "", "SX01", "|", "2024", ""}, "Occorre Indicare il Codice Scuola o il Cod. Meccanografico"},
      {{"/tmp/x", "0001", "", "|", "2024", ""}, "Occorre compilare tutti i campi"},
      {{"/tmp/x", "0001", "SX01", "", "2024", ""}, "Occorre compilare tutti i campi"},
      {{"/tmp/x", "0001", "SX01", "-", "2024", ""}, "Il Separatore di Campo indicato non è ammesso"},
      {{"/tmp/x", "0001", "SX01", "A", "2024", ""}, "Il Separatore di Campo indicato non è ammesso"},
      {{"/tmp/x", "0001", "SX01", " ", "2024", ""}, "Il Separatore di Campo indicato non è ammesso"},
      {{"/tmp/x", "0001", "SX01", "| ", "2024", ""}, "Il Separatore di Campo indicato non è ammesso"},
      {{"/proc/no/such", "0001", "SX01", "|", "2024", ""}, "Il percorso indicato per i file non è corretto"},
  };
  for (const auto& c : casi) {
    std::array<QString, 6> v;
    for (size_t i = 0; i < 6; ++i) v[i] = QString::fromUtf8(c.valori[i]);
    const auto rifiuto = Salva_Parametri_Fornitura(ambiente(), v);
    // Stops the test here if the values were accepted, because the next line dereferences the
    // result.
    ASSERT_TRUE(rifiuto.has_value()) << c.messaggio;
    EXPECT_TRUE(rifiuto->testo.startsWith(QString::fromUtf8(c.messaggio))) << rifiuto->testo.toStdString();
    // Nothing at all is written.
    EXPECT_EQ(chiavi().join(QString()), QString()) << c.messaggio;
  }
}

// The separator keeps its blanks through the dialog and the settings: a TAB is taken and read back
// as it was, a blank is refused as a separator, an empty box asks for every field.
TEST_F(FinestraSidi, IlSeparatoreTabulazioneELoSpazio) {
  const struct {
    QString separatore;
    const char* messaggio;  // nullptr: accepted
  } casi[] = {{QStringLiteral("\t"), nullptr},
              {QStringLiteral(" "), "Il Separatore di Campo indicato non è ammesso"},
              {QString(), "Occorre compilare tutti i campi"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.separatore.toStdString());
    QList<std::pair<QString, QString>> vuote;
    for (const QString& k : Chiavi_Parametri()) vuote << std::make_pair(k, QString());
    // Empties the six keys before each round. The accepted first round stores a complete set, and
    // with that the next load would not open the dialog.
    platform::ini::writeStrings(ini(), Sezione_Export_Inventario, vuote);
    bool chiuso = false;
    // Captures by reference are fine here: the handler runs inside runLoad(), while chiuso and c
    // are still alive.
    host().onModal<Par_ExIn>(QStringLiteral("Par_ExIn"), [&](Par_ExIn& d) {
      d.Par_Ex(0).setText(cartella());
      d.Par_Ex(1).setText(QStringLiteral("0001"));
      ASSERT_TRUE(d.Par_Ex(3).focus());
      // The box is edited while it has the focus and then left, so that the code run on leaving it
      // takes part. That code trims other boxes, and here it must let the TAB and the blank
      // through.
      d.Par_Ex(3).edit(c.separatore);
      ASSERT_TRUE(d.Par_Ex(4).focus());
      EXPECT_EQ(d.Par_Ex(3).text(), c.separatore);
      d.CmdOK.click();
      // An accepted Ok unloads the dialog. After a refusal it is still open and has to be
      // cancelled, or the modal call would have no end.
      chiuso = !d.isLoaded();
      if (!chiuso) d.CmdAnnulla.click();
    });
    if (c.messaggio != nullptr) {
      // A refused round brings two messages in this order: the refusal from Ok, then the question
      // raised by Annulla. Answering Yes to the second makes runLoad() throw.
      host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
      host().answerMessage(mb::Yes, QStringLiteral("Vuoi abbandonare la funzione ?"));
    }
    auto finestra = std::make_unique<QVMAEXIN>(ambiente());
    if (c.messaggio != nullptr) {
      EXPECT_THROW(finestra->runLoad(), shell::Fine_Programma);
      EXPECT_FALSE(chiuso);
      continue;
    }
    finestra->runLoad();
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(Leggi_Parametri_Fornitura(ambiente(), true)[Sep_di_Campo], QStringLiteral("\t"));
    // The window holds the separator in Br, so the TAB has to come through the settings unchanged
    // to arrive here too.
    EXPECT_EQ(finestra->Br, QLatin1Char('\t'));
  }
}

TEST_F(FinestraSidi, SeiChiaviTutteONessuna) {
  std::array<QString, 6> v = {cartella(), QStringLiteral("0001"), QStringLiteral("SX01"), QStringLiteral("|"),
                              QStringLiteral("2024"), QString()};
  ASSERT_FALSE(Salva_Parametri_Fornitura(ambiente(), v).has_value());
  const QStringList prima = chiavi();
  EXPECT_EQ(prima.value(1), QStringLiteral("0001"));
  // A settings file that cannot be rewritten keeps every key as it was.
  QFile::setPermissions(QFileInfo(ini()).absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // The folder has lost its write permission as well, so neither a rewrite in place nor a new file
  // moved over the old one can succeed.
  QFile::setPermissions(ini(), QFileDevice::ReadOwner);
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  // Two keys that are not neighbours change, so a write that stopped halfway would show as 0002
  // beside 2024.
  v[1] = QStringLiteral("0002");
  v[4] = QStringLiteral("2025");
  const auto rifiuto = Salva_Parametri_Fornitura(ambiente(), v);
  // Permissions are restored before the skip and the checks, so that whichever way the test ends
  // the folder can be written and removed again.
  QFile::setPermissions(QFileInfo(ini()).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile::setPermissions(ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // For root the file permissions do not hold back the write, so the two checks below would not
  // apply.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes a read-only file";
  EXPECT_TRUE(rifiuto.has_value());
  EXPECT_EQ(chiavi(), prima);
}

TEST_F(FinestraSidi, UnaCorsaDallaFinestra) {
  // Folder, school code and year are enough for the load to go ahead without the dialog; SX01 and
  // "|" in the header line below come from the defaults.
  platform::ini::writeStrings(ini(), Sezione_Export_Inventario,
                              {{QStringLiteral("Path_File_Export"), cartella()}, {QStringLiteral("Cod_Scu_Ut"), QStringLiteral("0001")},
                               {QStringLiteral("Anno_di_Gest"), QStringLiteral("2024")}});
  auto finestra = std::make_unique<QVMAEXIN>(ambiente());
  finestra->runLoad();
  ASSERT_TRUE(finestra->isLoaded());
  finestra->Scuola_Sel.setListIndex(1);  // 0002
  // Fills the inventory list for the school just selected; the test calls it itself after changing
  // the selection.
  finestra->Leggi_Tabelle();
  EXPECT_EQ(finestra->Inv_Sel.text(), QStringLiteral("02 - Laboratori"));
  finestra->Inv_Sel.setListIndex(0);
  finestra->Data_Stampa.setText(QStringLiteral("1 /2 /2024"));
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Operazione Terminata con Successo"));
  finestra->CmdOk.click();
  EXPECT_GT(finestra->PrRiga, 0);
  QFile testata(cartella() + QStringLiteral("TESTATA.TXT"));
  ASSERT_TRUE(testata.open(QIODevice::ReadOnly));
  // The code is that of school 0001 from the settings, not of the selected 0002. The date typed as
  // "1 /2 /2024" is padded to 01/02/2024, and the line ends with a separator before CR LF.
  EXPECT_EQ(testata.readAll(), QByteArrayLiteral("PGIC81200X|2024|SX01|01/02/2024|\r\n"));
  // A school without inventory parameters for the year empties the list.
  finestra->Scuola_Sel.setListIndex(3);  // 0004
  finestra->Leggi_Tabelle();
  EXPECT_EQ(finestra->Inv_Sel.listCount(), 0);
  // The confirmation comes before the check on school and inventory, so even this refused run has
  // two messages to answer.
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerMessage(mb::Ok, QStringLiteral("E' necessario indicare la Scuola e l'Inventario di  di Origine"));
  finestra->CmdOk.click();
}

TEST_F(FinestraSidi, IlSeparatoreDelCampoSepCampo) {
  platform::ini::writeStrings(ini(), Sezione_Export_Inventario,
                              {{QStringLiteral("Path_File_Export"), cartella()}, {QStringLiteral("Cod_Scu_Ut"), QStringLiteral("0001")}});
  auto finestra = std::make_unique<QVMAEXIN>(ambiente());
  finestra->runLoad();
  ASSERT_TRUE(finestra->isLoaded());
  finestra->dstampa(2).setValue(true);
  EXPECT_EQ(finestra->Br, QLatin1Char('\t'));
  // Sep_Campo takes the decimal code of a character: 59 is ";", 9 is TAB. Refused are 44 (comma),
  // 65 (A), 32 (blank), 47 (slash) and 256, which is beyond one byte. An empty box goes back to
  // "|".
  const struct {
    const char* codice;
    char atteso;  // 0: refused
  } casi[] = {{"59", ';'}, {"44", 0}, {"65", 0}, {"32", 0}, {"47", 0}, {"9", '\t'}, {"", '|'}, {"256", 0}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.codice);
    // Br carries over from row to row: after 59 it stays ";" through the four refusals, and after
    // the empty box 256 leaves it at "|".
    const QChar prima = finestra->Br;
    finestra->Sep_Campo.setFocus();
    finestra->Sep_Campo.setText(QString::fromLatin1(c.codice));
    if (c.atteso == 0) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    // The check runs when the focus leaves the box, so the answer had to be queued first. A
    // refusal brings the focus back to Sep_Campo.
    finestra->Da_N.setFocus();
    if (c.atteso == 0) {
      EXPECT_EQ(finestra->Br, prima);
      EXPECT_TRUE(finestra->Sep_Campo.hasFocus());
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
    } else {
      EXPECT_EQ(finestra->Br, QLatin1Char(c.atteso));
    }
  }
}

TEST_F(FinestraSidi, IlCodiceScuolaSpegneIlMeccanografico) {
  Par_ExIn d(ambiente());
  d.runLoad();
  d.Par_Ex(5).setText(QStringLiteral("PGIC81200X"));
  // The order is focus, text, focus elsewhere: trimming, capitals and the switching of box 5
  // happen when a box is left, not when its text is set.
  d.Par_Ex(1).setFocus();
  d.Par_Ex(1).setText(QStringLiteral(" 0001 "));
  d.Par_Ex(2).setFocus();
  EXPECT_EQ(d.Par_Ex(1).text(), QStringLiteral("0001"));
  // A school code both clears and disables box 5, so the two codes cannot be stored together.
  // Emptying box 1 enables it again, but the cleared text has to be typed anew.
  EXPECT_EQ(d.Par_Ex(5).text(), QString());
  EXPECT_FALSE(d.Par_Ex(5).enabled());
  d.Par_Ex(1).setFocus();
  d.Par_Ex(1).setText(QString());
  d.Par_Ex(0).setFocus();
  EXPECT_TRUE(d.Par_Ex(5).enabled());
  // The folder keeps its letters; a code goes to capitals.
  d.Par_Ex(0).setText(QStringLiteral(" /home/Segreteria/export "));
  d.Par_Ex(2).setFocus();
  d.Par_Ex(2).setText(QStringLiteral("sx02"));
  d.Par_Ex(4).setFocus();
  EXPECT_EQ(d.Par_Ex(0).text(), QStringLiteral("/home/Segreteria/export"));
  EXPECT_EQ(d.Par_Ex(2).text(), QStringLiteral("SX02"));
}

TEST_F(FinestraSidi, HelpApreIlSuoManuale) {
  platform::ini::writeStrings(ini(), Sezione_Export_Inventario,
                              {{QStringLiteral("Path_File_Export"), cartella()}, {QStringLiteral("Cod_Scu_Ut"), QStringLiteral("0001")}});
  // The manual must be in place before the click, because Help opens it from the data folder under
  // the window's name.
  ASSERT_TRUE(support::installaManuale(ambiente(), QStringLiteral("QVMAEXIN.PDF")));
  auto finestra = std::make_unique<QVMAEXIN>(ambiente());
  finestra->runLoad();
  ASSERT_TRUE(finestra->Help.click());
  const QString manuale = QDir(ambiente().cartelle().dataDir).filePath(QStringLiteral("QVMAEXIN.PDF"));
  EXPECT_EQ(host().documentsOpened(), QStringList{manuale});
  EXPECT_TRUE(host().messages().empty());
  // The expected sentence goes through compatto because the text taken from the PDF is in the same
  // compact form; a plain comparison could fail on spacing alone.
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(QStringLiteral("EXPORT INVENTARIO VERSO SIDI"))));
  EXPECT_TRUE(support::testoPdfCompatto(manuale).contains(support::compatto(QStringLiteral("Vanno compressi in un unico file zip"))));
}

}  // namespace
