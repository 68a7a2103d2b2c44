#include "prova_campi.h"

#include <map>
#include <vector>

namespace prova_alunni {

namespace {

// A line filled with blanks and closed by the separator at the width of the run.
QString riempita(const QString& testo, int larghezza = 132) {
  return (testo + QString(larghezza, ' ')).left(larghezza - 1) + QStringLiteral("|");
}

const QString kTotali = QStringLiteral(
    "TOTALI: MASCHI:   2 FEMMINE:   2 REGOLARI:   3 RIPETENTI:   1 HANDICAP TOT:   1 VISTA:  1 UDITO:  0 "
    "PSICOFISICI:  0");

}  // namespace

class FinePagina : public ProvaCampi {
 protected:
  // The personal-data stand-in also counts each student into the totals.
  Estensioni_QVALSTAL conContatori() {
    Estensioni_QVALSTAL e = conMiei();
    auto anagrafe = e.RigaDiStampa_da_Anagrafe;
    e.RigaDiStampa_da_Anagrafe = [this, anagrafe](QVALSTAL& f, QString& riga) {
      anagrafe(f, riga);
      const QString cognome = f.Alu.text(QStringLiteral("fs_alu_cogn"));
      if (contatori.count(cognome) != 0)
        for (const int i : contatori.at(cognome)) ++f.Arrays.Contatori_Totali[std::size_t(i)];
    };
    return e;
  }

  QVALSTAL& apriElenco(Estensioni_QVALSTAL e) {
    QVALSTAL& f = apri(QStringLiteral("E"), std::move(e));
    EXPECT_TRUE(f.Da_Anagrafico(3).tick());
    EXPECT_TRUE(f.Da_Anagrafico(4).tick());
    return f;
  }

  // The preview's pages, trailing blanks and empty records dropped.
  std::vector<QStringList> pagineVideo(QVALSTAL& f) {
    std::vector<QStringList> pagine;
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return pagine;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) {
      QStringList righe;
      for (QString r : video->Righe_Pagina(p)) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        if (!r.isEmpty()) righe << r;
      }
      pagine.push_back(righe);
    }
    host().closeForm(*video);
    return pagine;
  }

  // The lines from the one after the last student on.
  static QStringList dopoGliAlunni(const QStringList& righe) {
    qsizetype ultimo = -1;
    for (qsizetype i = 0; i < righe.size(); ++i)
      if (righe.at(i).startsWith(QLatin1String("VERDI"))) ultimo = i;
    return righe.mid(ultimo + 1);
  }

  std::map<QString, std::vector<int>> contatori = {
      {"ROSSI", {0, 2}}, {"VERDI", {0, 2, 8}}, {"BIANCHI", {1, 3}}, {"ROSSINI", {1, 2}}};
};

TEST_F(FinePagina, TotaliNoteDataERubrica) {
  QVALSTAL& f = apriElenco(conContatori());
  ASSERT_TRUE(f.St_Totali.tick());
  ASSERT_TRUE(f.St_Note.tick());
  f.Note_Stampa[2] = QStringLiteral("NOTA DUE");
  f.Note_Stampa[5] = QStringLiteral("  NOTA CINQUE");
  f.Note_Stampa[7] = QStringLiteral("   ");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("011003");
  f.Arrays.Campi_In_Stampa[3] = QStringLiteral("2208");
  f.Arrays.Campi_In_Stampa[4] = QStringLiteral("0909");
  const std::vector<QStringList> pagine = pagineVideo(f);
  ASSERT_EQ(pagine.size(), 1U);
  const QStringList fine = dopoGliAlunni(pagine.front());
  ASSERT_EQ(fine.size(), 9) << fine.join(QLatin1Char('\n')).toStdString();
  const QString regola = fine.at(0);
  EXPECT_TRUE(regola.startsWith(QString(30, '-') + QStringLiteral("|"))) << regola.toStdString();
  EXPECT_EQ(fine.at(1), riempita(kTotali));
  EXPECT_EQ(fine.at(2), regola);
  EXPECT_EQ(fine.at(3), riempita(QStringLiteral("NOTA DUE")));
  EXPECT_EQ(fine.at(4), riempita(QStringLiteral("  NOTA CINQUE")));
  EXPECT_EQ(fine.at(5), riempita(QStringLiteral("Data di Stampa: 15/01/2025 - Tipo Stampa:")));
  EXPECT_EQ(fine.at(6), riempita(QStringLiteral("RUBRICA: <An>=Anno di Iscrizione <Pr>=Alunno Privatista")));
  // Enrolments before miscellaneous; a code twice gives its entry twice.
  EXPECT_EQ(fine.at(7), riempita(QStringLiteral("RUBRICA: <Fr>=Frequentante <Se>=Sezione <Rh>=Rh Sangue "
                                                "<Rh>=Rh Sangue")));
  EXPECT_EQ(fine.at(8), regola);
}

struct CasoTotali {
  const char* nome;
  std::map<QString, std::vector<int>> contatori;
  QString atteso;
};

class TotaliCasi : public FinePagina, public ::testing::WithParamInterface<CasoTotali> {};

TEST_P(TotaliCasi, LaRigaDeiTotali) {
  contatori = GetParam().contatori;
  QVALSTAL& f = apriElenco(conContatori());
  ASSERT_TRUE(f.St_Totali.tick());
  const std::vector<QStringList> pagine = pagineVideo(f);
  ASSERT_EQ(pagine.size(), 1U);
  const QStringList fine = dopoGliAlunni(pagine.front());
  ASSERT_GE(fine.size(), 2);
  const QString& atteso = GetParam().atteso;
  // A line of 132 characters or more is written as it is, and the preview keeps it whole.
  EXPECT_EQ(fine.at(1), atteso.size() >= 132 ? atteso : riempita(atteso)) << fine.at(1).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TotaliCasi,
    ::testing::Values(
        CasoTotali{"NessunContatore", {}, QStringLiteral("TOTALI: MASCHI:   0 FEMMINE:   0")},
        CasoTotali{"SoloVista",
                   {{"ROSSI", {0, 8}}},
                   QStringLiteral("TOTALI: MASCHI:   1 FEMMINE:   0 HANDICAP TOT:   1 VISTA:  1 UDITO:  0 "
                                  "PSICOFISICI:  0")},
        CasoTotali{
            "TuttiIContatori",
            {{"ROSSI", {0, 2, 4, 5, 6, 7, 10}}, {"VERDI", {0, 3, 4, 9}}, {"BIANCHI", {1, 6}}},
            QStringLiteral("TOTALI: MASCHI:   2 FEMMINE:   1 REGOLARI:   1 RIPETENTI:   1 ASSICURATI:   2 "
                           "GRUPPO SPORTIVO:   1 MENSA:   2 PRIVATISTI:   1 HANDICAP TOT:   2 VISTA:  0 "
                           "UDITO:  1 PSICOFISICI:  1")}),
    [](const ::testing::TestParamInfo<CasoTotali>& caso) { return std::string(caso.param.nome); });

// Without legend entries: no "RUBRICA:" and no closing rule after the date line; without the totals
// box, no totals line.
TEST_F(FinePagina, SenzaVociDiRubricaESenzaTotali) {
  QVALSTAL& f = apriElenco(conContatori());
  f.Note_Stampa[0] = QStringLiteral("NON STAMPATA");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("00");
  const std::vector<QStringList> pagine = pagineVideo(f);
  ASSERT_EQ(pagine.size(), 1U);
  const QStringList fine = dopoGliAlunni(pagine.front());
  ASSERT_EQ(fine.size(), 2);
  EXPECT_EQ(fine.at(1), riempita(QStringLiteral("Data di Stampa: 15/01/2025 - Tipo Stampa:")));
}

// The date line goes on the full page; the legend after it starts the next one.
TEST_F(FinePagina, LaDataSullaPaginaPiena) {
  Estensioni_QVALSTAL e = conContatori();
  e.Stampa_Fine_Pagina = [](QVALSTAL& f) {
    f.Cr = 0;
    prints::students::Stampa_Fine_Pagina(f);
  };
  QVALSTAL& f = apriElenco(std::move(e));
  f.Arrays.Campi_In_Stampa[3] = QStringLiteral("07");
  const std::vector<QStringList> pagine = pagineVideo(f);
  ASSERT_EQ(pagine.size(), 2U);
  EXPECT_EQ(pagine.at(0).back(), riempita(QStringLiteral("Data di Stampa: 15/01/2025 - Tipo Stampa:")));
  const QStringList& seconda = pagine.at(1);
  ASSERT_GE(seconda.size(), 2);
  EXPECT_EQ(seconda.at(seconda.size() - 2), riempita(QStringLiteral("RUBRICA: <An>=Anno di Iscrizione")));
  EXPECT_EQ(f.npag, 2);
}

// On the printer every line of the end starts with the separator and is as wide as the run (80
// columns here): the totals line, longer than that, is written as it is; the note and the date line
// end with the separator in column 80.
TEST_F(FinePagina, SullaStampanteConIlSeparatore) {
  QVALSTAL& f = apriElenco(conContatori());
  ASSERT_TRUE(f.St_Totali.tick());
  ASSERT_TRUE(f.St_Note.tick());
  f.Note_Stampa[1] = QStringLiteral("NOTA");
  host().answerMessage(mb::Yes, QStringLiteral("53 caratteri"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  QStringList testi = host().recordingPrinter().documents().first().texts(1);
  for (QString& t : testi)
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  const qsizetype totali = testi.indexOf(QStringLiteral("|") + kTotali);
  ASSERT_GE(totali, 0) << testi.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(testi.at(totali + 2), riempita(QStringLiteral("|NOTA"), 80));
  EXPECT_EQ(testi.at(totali + 3), riempita(QStringLiteral("|Data di Stampa: 15/01/2025 - Tipo Stampa:"), 80));
}

}  // namespace prova_alunni
