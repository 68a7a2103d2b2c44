// The final evaluations export on the demo's evaluation rows, as the program's demo holds them.

#include "exchange/file_scambio.h"
#include "exchange/scrutiny/form/qvalievo.h"
#include "exchange/scrutiny/importa_registro.h"
#include "exchange/scrutiny/valutazioni_sidi.h"
#include "output/riprova_disco.h"
#include "output/stampante.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/messaggi.h"
#include "support/ambiente_prova.h"
#include "voved/ambiente_demo.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::scrutiny;

// Used both to build the demo database and to generate the register file again for comparison. The
// two have to use the same options, or the bytes could differ.
voved::OpzioniDemo conScrutini() {
  voved::OpzioniDemo o;
  o.scrutini = true;
  return o;
}

class DemoScrutini : public support::TestConAmbiente {
 protected:
  DemoScrutini() : TestConAmbiente(conScrutini()) {}
};

TEST_F(DemoScrutini, LaScuolaMediaVaASidi) {
  Selezione_Sidi s;
  s.idScuola = QStringLiteral("0005");
  s.idFrazione = QStringLiteral("Q2");
  s.codFrazioneSidi = QStringLiteral("3");
  s.codMec = QStringLiteral("PGMM812011");
  s.anno1 = QStringLiteral("2024");
  s.anno2 = QStringLiteral("2025");
  // There are five slots for the course years; the two not wanted are left as null strings.
  s.anniCorso = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString(), QString()};
  // The number of messages depends on the demo rows, so a rule answers them instead of a queue:
  // Yes to a question, Ok to the rest.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.style == mb::YesNo ? mb::Yes : mb::Ok;
  });
  const QString finale = QDir(prova.cartella()).filePath(QStringLiteral("SIDI.txt"));
  exchange::File_Scambio file(host(), QStringLiteral("EXPORT VALUTAZIONI ALUNNI"), output::Testi_Disco{}, finale);
  const Esito_Sidi e = Esamina_Record(ambiente(), s, file);
  // The file has to be closed before it is read back below; if that fails, the checks on its
  // content would mean nothing.
  ASSERT_TRUE(file.chiudi());
  EXPECT_GT(e.PrRiga, 10);
  const QStringList messaggi = host().messageTexts();
  // Counts the messages that contain the given text, so the names and codes around it don't
  // matter.
  auto conta = [&](const QString& parte) {
    return int(std::count_if(messaggi.begin(), messaggi.end(), [&](const QString& m) { return m.contains(parte); }));
  };
  EXPECT_EQ(conta(QStringLiteral("ha più di un curricolo")), 1);
  EXPECT_GT(conta(QStringLiteral("non risulta Sincronizzato")), 0);
  EXPECT_GT(conta(QStringLiteral("non ha il tipo materia")), 0);
  EXPECT_GT(conta(QStringLiteral("non risulta abbinato <L'Indirizzo Ministeriale>")), 0);
  QFile f(finale);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> righe = f.readAll().split('\n');
  int conMaterie = 0;
  QSet<QByteArray> materie;
  for (const QByteArray& riga : righe) {
    // Splitting at the line feed leaves an empty last element after the final line.
    if (riga.isEmpty()) continue;
    const QList<QByteArray> campi = riga.split('|');
    // Stops the test on a wrong field count, since the reads of fields 7, 9 and 12 would otherwise
    // run past the end of the list.
    ASSERT_EQ(campi.size(), 14) << riga.constData();
    EXPECT_TRUE(Esito_Sidi_Ammesso(QString::fromLatin1(campi.at(7)))) << riga.constData();
    EXPECT_EQ(campi.at(12), QByteArray("0")) << riga.constData();
    // Religion (kind 1) is left out; the ordinary subjects, Latin and digital citizenship go.
    if (!campi.at(9).isEmpty()) {
      ++conMaterie;
      materie.insert(campi.at(9));
    }
  }
  EXPECT_GT(conMaterie, 10);
  // Comparing whole sets catches an extra subject as well as a missing one.
  EXPECT_EQ(materie, QSet<QByteArray>({"ITA", "STO", "MAT", "ING", "LAT", "CDIG"}));
}

// The register's vote file that the demo set-up leaves in the exchange folder imports cleanly in
// mode S: a test run changes nothing, then the real run stores each line's vote and hours, and the
// log holds no warning either time.
TEST_F(DemoScrutini, IlFileDelRegistroDelDemoSiImportaPulito) {
  const QString cartella = ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  const QString nome = QStringLiteral("Registro_Elettronico_2024.txt");
  QFile f(QDir(cartella).filePath(nome));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
  const QByteArray dati = f.readAll();
  f.close();
  // Its own lines, from the demo database.
  const auto [nomeFatto, datiFatti] = voved::fileRegistroDemo(ambiente().connessione(), conScrutini());
  EXPECT_EQ(nomeFatto, nome);
  EXPECT_EQ(datiFatti, dati);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  QSet<QByteArray> codici;
  int righe = 0;
  for (const QByteArray& riga : dati.split('\n')) {
    if (riga.isEmpty()) continue;
    ++righe;
    // Lines end in CR LF and were split at the LF, so the CR is still there and is cut off before
    // parsing.
    ASSERT_TRUE(Analizza_Riga_Registro(QString::fromLatin1(riga.chopped(1))).has_value()) << riga.constData();
    // The first 16 characters identify the student. A student with several lines enters the set
    // once, so its size is the number of students and not of lines.
    codici.insert(riga.left(16));
  }
  // Returns the row count and the sum of hours for the period as one string, "count/hours", so
  // that a single comparison covers both.
  const auto conta = [&](const char* tabella) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT COUNT(*), SUM(fi_vad_ass_h) FROM ") + QString::fromLatin1(tabella) +
        QStringLiteral(" WHERE fs_vad_sc_id = '0005' AND fs_vad_as = '2024' AND fs_vad_ft_id = 'Q1'"));
    return rs.text(rs.fieldName(0)) + QLatin1Char('/') + rs.text(rs.fieldName(1));
  };
  const QString prima = conta("tb_sce_vad");
  // The printer choice is written before the form is built, so it is already on file when the form
  // opens.
  platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host().printer().current()));
  const QString attese = QStringLiteral("Sono stati importati i voti di n. ") + shell::Str(int(codici.size())) +
                         QStringLiteral(" Studenti.");
  // The test run has to come first, because it is compared with the state before any import.
  // Inside the loop this flag hides the fixture's member of the same name.
  for (const bool prova : {true, false}) {
    SCOPED_TRACE(prova);
    auto form = std::make_unique<QVALIEVO>(ambiente(), QStringLiteral("S"));
    // The reference is taken before ownership passes to the host. Moving the pointer leaves the
    // form where it is, so the reference holds until closeForm.
    QVALIEVO& w = *form;
    host().showForm(std::move(form));
    // The controls are used in the order a user would follow: year, file, period. The file is
    // looked up in the list after the year has been entered.
    EXPECT_TRUE(w.Anno_Sc1.focus());
    w.Anno_Sc1.setText(QStringLiteral("2024"));
    const int voce = w.Classe_Sel.findItem(nome);
    ASSERT_GE(voce, 0);
    EXPECT_TRUE(w.Classe_Sel.focus());
    EXPECT_TRUE(w.Classe_Sel.choose(voce));
    EXPECT_TRUE(w.Lista_Fraz_Temp.focus());
    EXPECT_TRUE(w.Lista_Fraz_Temp.choose(0));  // the first period: Q1 of the seat
    w.Imp_Prova.setValue(prova ? 1 : 0);
    w.Imp_Silente.setValue(1);
    // The answers are queued before the click, because the import asks its question and shows its
    // result while the click is being handled.
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerMessage(mb::Ok, attese);
    w.CmdOk.click();
    host().closeForm(w);
    QFile log(QDir(cartella).filePath(QStringLiteral("Segnalazioni.Log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray());
    EXPECT_EQ(conta("tb_sce_vad"), prova ? prima : QStringLiteral("%1/%2").arg(righe).arg([&] {
      // Adds up the hours from the file itself. They are the part of the third starred field
      // before the semicolon: a line "a*b*12;c" would add 12.
      int ore = 0;
      for (const QByteArray& riga : dati.split('\n'))
        if (!riga.isEmpty()) ore += riga.split('*').at(2).split(';').at(0).toInt();
      return ore;
    }()));
  }
}

}  // namespace
