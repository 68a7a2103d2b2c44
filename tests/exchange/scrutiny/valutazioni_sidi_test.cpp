/*
 * Runs the export of a school's evaluations for SIDI against a scripted host and checks the bytes
 * written, the number of students and the messages shown. A test changes the selection s or the
 * tables, queues its answers and then calls esporta(): the questions come during the run, so the
 * answers must be there first. PrRiga counts students, not lines, and one student may give several
 * lines or none. The test of the error paths calls Esamina_Record itself, with its own
 * File_Scambio, to make the status panel fail.
 */
#include "exchange/scrutiny/valutazioni_sidi.h"

#include "exchange/file_scambio.h"
#include "output/riprova_disco.h"
#include "prova_valutazioni_sidi.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace exchange::scrutiny;

using namespace prova_scrutini;

class ValutazioniSidi : public ProvaValutazioniSidi {};

TEST_F(ValutazioniSidi, LaScuolaIntera) {
  rispostePerLaScuola();
  const Esito_Sidi e = esporta();
  EXPECT_FALSE(e.annullato);
  // Counted when handed over: IRTI without votes too.
  EXPECT_EQ(e.PrRiga, 4);
  EXPECT_EQ(contenuto(finale), contenuto(attesoSidi(QStringLiteral("scuola"))));
  EXPECT_FALSE(QFile::exists(finale + QStringLiteral(".tmp")));
  EXPECT_EQ(pannello.first(), QStringLiteral("Alunno in Esame: ALFANI ADA"));
  EXPECT_FALSE(pannello.contains(QStringLiteral("Alunno in Esame: HOLM HANS")));
}

TEST_F(ValutazioniSidi, OgniRigaComeSidiLaVuole) {
  rispostePerLaScuola();
  esporta();
  const QByteArray dati = contenuto(finale);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  QSet<QString> coppie;
  // The last "\n" is cut off before the split so that no empty line is left at the end; the "\r"
  // stays on each line and is checked and removed in the loop.
  const QList<QByteArray> righe = dati.left(dati.size() - 1).split('\n');
  for (QByteArray riga : righe) {
    ASSERT_TRUE(riga.endsWith("|\r")) << riga.constData();
    riga.chop(1);
    // Thirteen bars make fourteen fields, the last one empty. In
    // "PGPS00900X|203031|3|1002|3|LI01|1|11|||||5|" field 3 is the student, 1002, and field 7 the
    // outcome, 11.
    EXPECT_EQ(riga.count('|'), 13) << riga.constData();
    const QList<QByteArray> campi = riga.split('|');
    const QString esito = QString::fromLatin1(campi.at(7));
    EXPECT_TRUE(Esito_Sidi_Ammesso(esito));
    // Fields 8 to 11 belong to a subject and its vote, the last of them in words. They go with
    // outcomes 1 and 2; with another outcome they must be empty.
    if (esito != QLatin1String("1") && esito != QLatin1String("2"))
      for (int i = 8; i < 12; ++i) EXPECT_TRUE(campi.at(i).isEmpty()) << riga.constData();
    else
      EXPECT_TRUE(QStringList({"NON CLASSIFICATO", "UNO", "DUE", "TRE", "QUATTRO", "CINQUE", "SEI", "SETTE", "OTTO",
                               "NOVE", "DIECI", "ESONERO"})
                      .contains(QString::fromLatin1(campi.at(11))));
    // Field 9 is the school's own subject code, so a key looks like "1001/ZITA": a student may not
    // have the same subject on two lines. Lines without a subject have no pair to compare.
    const QString coppia = QString::fromLatin1(campi.at(3) + '/' + campi.at(9));
    if (!campi.at(9).isEmpty()) {
      EXPECT_FALSE(coppie.contains(coppia)) << riga.constData();
      coppie.insert(coppia);
    }
  }
  // iconv ends with an error on a byte that has no character in the source code page, so exit code
  // 0 means the file can be read as Windows-1252. Without the command on the machine the wait
  // fails, and the test with it.
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), finale});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0);
}

TEST_F(ValutazioniSidi, ScuolaMediaEUnaClasse) {
  s.codMec = QStringLiteral("PGMM00900X");
  s.idClasse = QStringLiteral("0091");
  s.anniCorso = {};  // ignored with a class
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cso_id = 'ZS01', fs_sit_esfin_id = 'Z1' WHERE fs_sit_sc_id = "
                        "'0009'"));
  esegui(QStringLiteral("UPDATE tb_alu_alunni SET fdc_alu_cod_m_sidi = 1003 WHERE fs_alu_id = '09000003'"));
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002')"));
  esegui(QStringLiteral("UPDATE tb_alu_mat SET fs_mat_flg_tm = '0' WHERE fs_mat_id = 'ZNUL'"));
  const Esito_Sidi e = esporta();
  EXPECT_EQ(e.PrRiga, 2);
  EXPECT_EQ(contenuto(finale), contenuto(attesoSidi(QStringLiteral("media"))));
}

TEST_F(ValutazioniSidi, MateriaNonTrascodificata) {
  voto("09000001", "ZNOT", "7", 1);
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002')"));
  const QString domanda = QStringLiteral(
      "Attenzione, La materia <ZNOT-LATINO> associata allo Studente <ALFANI ADA> non è trascodificata con le "
      "Materie di Sidi e pertanto verrà scartata.\n\rProsegui con la elaborazione ?");
  // The messages follow the order of the subjects: field 13, the question on ZNOT and, after Yes,
  // a subject without a type. Yes gives 5 lines, ALFANI's four with a SIDI subject and BRUNI's
  // one. No keeps the 2 lines written before ZNOT: ALFANI is still counted, but S_STO, which comes
  // later, is missing. The second run replaces the file of the first.
  for (const int risposta : {mb::Yes, mb::No}) {
    host().answerMessage(mb::Ok, QStringLiteral("sul campo  13"));
    host().answerMessage(risposta, domanda);
    if (risposta == mb::Yes) host().answerMessage(mb::Ok, QStringLiteral("non ha il tipo materia"));
    const Esito_Sidi e = esporta();
    // No stops the run: the lines written so far make the file and BRUNI is not reached.
    EXPECT_EQ(e.PrRiga, risposta == mb::Yes ? 2 : 1);
    const QByteArray dati = contenuto(finale);
    EXPECT_FALSE(dati.contains("ZNOT"));
    EXPECT_EQ(dati.count("\r\n"), risposta == mb::Yes ? 5 : 2) << dati.constData();
    EXPECT_EQ(dati.contains("S_STO"), risposta == mb::Yes);
  }
}

TEST_F(ValutazioniSidi, FiltroECognomi) {
  struct Caso {
    const char* da;
    const char* a;
    std::array<QString, 5> anni;
    int esportati;
  };
  // Course, outcome and SIDI code are made equal so that name and year decide the counts. GALLI
  // GINO, 09000007, is taken out because he would fall in the open range that starts at ERMINI.
  esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_cso_id = 'ZS01', fs_sit_esfin_id = 'Z11' WHERE fs_sit_sc_id = "
                        "'0009'"));
  esegui(QStringLiteral("UPDATE tb_alu_alunni SET fdc_alu_cod_m_sidi = 1 WHERE fs_alu_id LIKE '0900000%'"));
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id IN ('09000007', '09000009')"));
  // The upper bound works on as many letters as it has: "D" lets DANTI in, although the full name
  // sorts after it. The lower bound is included, an empty bound is open, and a bound may hold the
  // first name too, as in "ALFANI ADA".
  const Caso casi[] = {
      {"B", "D", {"3"}, 3},        // BRUNI, CORSI, DANTI
      {"", "", {"4"}, 0},          // nobody in the fourth year
      {"", "", {}, 0},             // no course year: nobody
      {"ERMINI", "", {"3"}, 2},    // ERMINI, FANTI (HOLM is not active)
      {"", "ALFANI ADA", {"3", "9"}, 1},
  };
  for (const Caso& c : casi) {
    s.cognomeDa = QString::fromLatin1(c.da);
    s.cognomeA = QString::fromLatin1(c.a);
    s.anniCorso = c.anni;
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    EXPECT_EQ(esporta().PrRiga, c.esportati) << c.da << "-" << c.a;
  }
}

TEST_F(ValutazioniSidi, ExportPilotato) {
  // Leaves three students, one for each answer: No skips ALFANI, Yes writes BRUNI, Cancel at GALLI
  // stops the run but keeps what is already written. A refused student is not counted, so PrRiga
  // is 1.
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002', '09000007')"));
  s.pilotata = true;
  host().answerMessage(mb::No, QStringLiteral("Vuoi Esportare le valutazioni dello studente <ALFANI ADA> ?"));
  host().answerMessage(mb::Yes, QStringLiteral("<BRUNI BIANCA>"));
  host().answerMessage(mb::Cancel, QStringLiteral("<GALLI GINO>"));
  const Esito_Sidi e = esporta();
  EXPECT_EQ(e.PrRiga, 1);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Export Pilotato"));
  EXPECT_EQ(host().messages().front().style, mb::YesNoCancel);
  EXPECT_EQ(contenuto(finale), QByteArray("PGPS00900X|203031|3|1002|3|LI01|1|11|||||5|\r\n"));
}

TEST_F(ValutazioniSidi, UnaScritturaFallitaNonLasciaIlFile) {
  QFile vecchio(finale);
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio\r\n");
  vecchio.close();
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.text.startsWith(QStringLiteral("Disco Pieno")) ? mb::Cancel : mb::Ok;
  });
  support::DiscoPieno disco(100);
  const Esito_Sidi e = esporta();
  disco.libera();
  EXPECT_TRUE(e.annullato);
  EXPECT_TRUE(host().messageTexts().contains(QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")));
  // The new lines do not go straight to the final name, so giving up leaves the earlier export as
  // it was; the .tmp copy must be gone too.
  EXPECT_EQ(contenuto(finale), QByteArray("vecchio\r\n"));
  EXPECT_FALSE(QFile::exists(finale + QStringLiteral(".tmp")));
}

TEST_F(ValutazioniSidi, ErroriDelFiltroEDelCiclo) {
  // ALFANI ADA (four lines) and BRUNI BIANCA (one line); a value of ALFANI's curriculum that is not
  // a number, or a status panel that fails at one of them.
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002')"));
  const QString domanda = QStringLiteral(
      "Si è verificato il seguente errore nella Sub Filtra_Alunni :\n\r 13-Tipo non corrispondente\n\rProsegui con "
      "la elaborazione ?");
  const QString erroreCiclo =
      QStringLiteral("Si è verificato il seguente errore nella Sub Esamina_Record :\n\r 13-Tipo non corrispondente");
  struct Caso {
    const char* nome;
    const char* colonna;  // the column of ALFANI's curriculum set to "X"; none for the panel's cases
    int risposta;         // the answer to the filter's question
    const char* pannelloFallito;  // the student at whom the panel fails, and with which error
    long errorePannello;
    int PrRiga;
    QList<QByteArray> studenti;  // the SIDI codes of the lines, in their order
    int domande;
    bool messaggioCiclo;
  };
  const Caso casi[] = {
      // A failed exclusion test leaves the student out; No stops the run with nothing written.
      {"attivo Si", "fs_sit_flg_act", mb::Yes, nullptr, 0, 1, {"1002"}, 1, false},
      {"attivo No", "fs_sit_flg_act", mb::No, nullptr, 0, 0, {}, 1, false},
      // A failed course-year test keeps him (his course year "X" sorts after BRUNI's 3); No keeps
      // the lines written so far.
      {"anno Si", "fi_sit_cso_anno", mb::Yes, nullptr, 0, 2, {"1002", "1001", "1001", "1001", "1001"}, 1, false},
      {"anno No", "fi_sit_cso_anno", mb::No, nullptr, 0, 1, {"1002"}, 1, false},
      // No current record ends the loop without a message; another error is shown and the student
      // goes on.
      {"3021", nullptr, mb::Yes, "BRUNI BIANCA", platform::codici::NessunRecordCorrente, 1, {"1001", "1001", "1001", "1001"},
       0, false},
      {"13", nullptr, mb::Yes, "ALFANI ADA", platform::codici::TipoNonCorrispondente, 2,
       {"1001", "1001", "1001", "1001", "1002"}, 0, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Both columns are reset for both students because the case before may have left an "X" in one
    // of them.
    esegui(QStringLiteral("UPDATE tb_alu_sit SET fs_sit_flg_act = '1', fi_sit_cso_anno = 3"));
    if (c.colonna != nullptr)
      esegui(QStringLiteral("UPDATE tb_alu_sit SET ") + QString::fromLatin1(c.colonna) +
             QStringLiteral(" = 'X' WHERE fs_sit_alu_id = '09000001'"));
    const std::size_t prima = host().messages().size();
    host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
      return m.title == QLatin1String("Filtra") ? c.risposta : mb::Ok;
    });
    // Having made the File_Scambio itself, the test must also close it, and chiudi() has to come
    // before the finished file is read.
    exchange::File_Scambio file(host(), QStringLiteral("EXPORT VALUTAZIONI ALUNNI"), output::Testi_Disco{}, finale);
    // The panel is called before the student is counted and written. In case "3021" the failure at
    // BRUNI therefore leaves PrRiga at 1; in case "13" the loop resumes after the failed call, so
    // ALFANI's four lines are written all the same.
    const Esito_Sidi e = exchange::scrutiny::Esamina_Record(ambiente(), s, file, [&](const QString& t) {
      if (c.pannelloFallito != nullptr && t.endsWith(QString::fromLatin1(c.pannelloFallito)))
        throw platform::Errore(c.errorePannello);
    });
    ASSERT_FALSE(e.annullato);
    ASSERT_TRUE(file.chiudi());
    EXPECT_EQ(e.PrRiga, c.PrRiga);
    QList<QByteArray> studenti;
    // The split leaves an empty piece after the last line, which has no field 3 and is skipped.
    // The code is taken once per line, so ALFANI's four lines give "1001" four times.
    for (const QByteArray& riga : contenuto(finale).split('\n'))
      if (!riga.isEmpty()) studenti << riga.split('|').at(3);
    EXPECT_EQ(studenti, c.studenti);
    int domande = 0;
    bool messaggioCiclo = false;
    // The host keeps the messages of the earlier cases, so the count starts from those shown since
    // this case began.
    for (std::size_t i = prima; i < host().messages().size(); ++i) {
      const auto& m = host().messages().at(i);
      if (m.text == domanda) {
        ++domande;
        EXPECT_EQ(m.style & 0xF, mb::YesNo);
      }
      messaggioCiclo = messaggioCiclo || m.text == erroreCiclo;
    }
    EXPECT_EQ(domande, c.domande);
    EXPECT_EQ(messaggioCiclo, c.messaggioCiclo);
  }
}

// The student's rows ending under the writer (no current row, or a multiple-step failure of the
// provider) end his lines only: the run goes on with the next student, with no message of its own.
TEST_F(ValutazioniSidi, LeRigheDelloStudenteFinisconoSoloPerLui) {
  esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id NOT IN ('09000001', '09000002')"));
  // The error is thrown while the message is being answered, in the middle of ALFANI's second
  // line: that line is dropped, the first one, ZITA, stays, and BRUNI is still written, so two
  // students are counted.
  for (const long numero : {platform::codici::NessunRecordCorrente, platform::codici::ErroriPiuPassaggi}) {
    SCOPED_TRACE(numero);
    const std::size_t prima = host().messages().size();
    // ALFANI ADA's second subject, with its hours Null, fails as its field 13 is reported.
    host().answerMessage(
        mb::Ok, QStringLiteral("Si è verificato un errore sul campo  13 della Sub Export_Valutazioni"),
        [numero] { throw platform::Errore(numero); });
    const Esito_Sidi e = esporta();
    EXPECT_FALSE(e.annullato);
    EXPECT_EQ(e.PrRiga, 2);
    QList<QByteArray> righe;
    // mid(3, 7) keeps fields 3 to 9, from the student's code to the subject's; BRUNI, with outcome
    // 11, has no subject and ends in two empty fields.
    for (const QByteArray& riga : contenuto(finale).split('\n'))
      if (!riga.isEmpty()) righe << riga.split('|').mid(3, 7).join('|');
    EXPECT_EQ(righe, (QList<QByteArray>{"1001|3|LI01|1|1|S_ITA|ZITA", "1002|3|LI01|1|11||"}));
    EXPECT_EQ(host().messages().size(), prima + 1)
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  }
}

TEST(ValutazioniSidiTesti, EsitiAmmessiETestoDelCampo) {
  // The outcome is compared as text, without trimming or conversion to a number: "01" and " 1" are
  // refused though "1" is admitted.
  for (const char* c : {"1", "2", "10", "11", "46"}) EXPECT_TRUE(Esito_Sidi_Ammesso(QString::fromLatin1(c))) << c;
  for (const char* c : {"", "3", "01", "12", " 1"}) EXPECT_FALSE(Esito_Sidi_Ammesso(QString::fromLatin1(c))) << c;
  // The field number brings a leading space of its own and is not padded to a width: 7 gives
  // "campo  7" and 13, in the messages answered above, "campo  13".
  EXPECT_EQ(Testo_Errore_Campo_Sidi(7, 94, QStringLiteral("Uso non valido di Null")),
            QStringLiteral("Si è verificato un errore sul campo  7 della Sub Export_Valutazioni. L'elaboraz.ne "
                           "riprende dal campo successivo:\n\r94-Uso non valido di Null"));
}

}  // namespace
