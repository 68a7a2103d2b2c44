// The student print as a person runs it on the demo school: the lower secondary school,
// the fields of each data area, the preview against its golden file; then the printer and a file.

#include "../prova_alunni.h"

#include "platform/text/codec.h"
#include "prints/students/estensioni_alunni.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace prova_stampa {

namespace mb = platform::mb;
using prints::students::QVALSTAL;

class StampaAlunni : public prova_alunni::ProvaAlunni {
 protected:
  void SetUp() override {
    datiPropri = false;
    ProvaAlunni::SetUp();
  }

  // The window as the menu opens it, on the students attending the lower secondary school (seat 0005)
  // in school year 2024, with the personal-data boxes `anagrafico` ticked in that order.
  QVALSTAL& apriClasse(std::initializer_list<int> anagrafico) {
    // The institute itself, chosen at the load, has no classes.
    host().answerMessage(mb::Ok, QStringLiteral("non esistono classi associate alla Scuola 0001"));
    QVALSTAL& f = apri(QStringLiteral("E"), prints::students::Estensioni_Predefinite());
    EXPECT_EQ(f.Anno_Sc1.text(), QStringLiteral("2024"));
    int sede = -1;
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
      if (f.Scuola_Sel.list(i).startsWith(QLatin1String("0005"))) sede = i;
    EXPECT_GE(sede, 0);
    EXPECT_TRUE(f.Scuola_Sel.focus());
    EXPECT_TRUE(f.Scuola_Sel.choose(sede));
    EXPECT_TRUE(f.Classe_Sel.focus());
    EXPECT_TRUE(f.Classe_Sel.choose(f.Classe_Sel.listCount() - 1));  // every class
    EXPECT_TRUE(f.Anno_Sc1.focus());
    for (int k : anagrafico) EXPECT_TRUE(f.Da_Anagrafico(k).tick()) << k;
    return f;
  }

  // Compares with the golden file tests/data/students/<caso>/video.txt; with BRONDAL_AGGIORNA_ORO
  // set in the environment the file is written instead.
  static void confrontaOro(const QString& caso, const QStringList& righe) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/students/") + caso;
    const QString percorso = cartella + QStringLiteral("/video.txt");
    const QString testo = righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(cartella);
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(testo.toUtf8());
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QStringList attese = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList ottenute = testo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << caso.toStdString() << " riga " << i + 1;
  }

  // The preview of the class with the window prepared by `prepara`, against its golden file.
  void stampaOro(const QString& caso, std::initializer_list<int> anagrafico,
                 const std::function<void(QVALSTAL&)>& prepara) {
    QVALSTAL& f = apriClasse(anagrafico);
    prepara(f);
    const qsizetype prima = host().messageTexts().size();
    const QStringList righe = stampaVideo(f);
    EXPECT_EQ(host().messageTexts().mid(prima).join(QLatin1Char('/')).toStdString(), "") << caso.toStdString();
    ASSERT_GT(righe.size(), 10);
    confrontaOro(caso, righe);
  }

  static void larghezze(std::span<int> area, std::initializer_list<std::pair<int, int>> valori) {
    for (auto [codice, larghezza] : valori) area[std::size_t(codice)] = larghezza;
  }
};

TEST_F(StampaAlunni, AnagraficoConTotaliENote) {
  stampaOro(QStringLiteral("anagrafico"), {0, 3, 4, 5, 10, 8, 9, 12, 30}, [](QVALSTAL& f) {
    larghezze(f.Lunghezze.Lunghezze_Area_1, {{3, 20}, {4, 15}, {8, 20}, {2, 12}});
    f.St_Totali.setValue(1);
  });
}

TEST_F(StampaAlunni, FamiliariPadreEMadre) {
  stampaOro(QStringLiteral("familiari"), {3, 4}, [](QVALSTAL& f) {
    larghezze(f.Lunghezze.Lunghezze_Area_1, {{3, 15}, {4, 12}});
    larghezze(f.Lunghezze.Lunghezze_Area_2, {{1, 14}, {2, 12}, {22, 8}});
    f.Arrays.Campi_In_Stampa[1] = QStringLiteral("010222252646");
  });
}

TEST_F(StampaAlunni, TuttiIFamiliariUnoPerRiga) {
  stampaOro(QStringLiteral("familiari_tutti"), {3, 4}, [](QVALSTAL& f) {
    larghezze(f.Lunghezze.Lunghezze_Area_1, {{3, 15}, {4, 12}});
    larghezze(f.Lunghezze.Lunghezze_Area_2, {{1, 14}, {2, 12}, {22, 12}, {8, 10}});
    f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0102220825");
    f.Stampa_Tutti_Familiari = 1;
    f.Arrays.Campi_In_Stampa[2] = QStringLiteral("20");
    f.St_Totali.setValue(1);
  });
}

TEST_F(StampaAlunni, CurricoloConTotali) {
  stampaOro(QStringLiteral("curricolo"), {3}, [](QVALSTAL& f) {
    larghezze(f.Lunghezze.Lunghezze_Area_1, {{3, 20}});
    larghezze(f.Lunghezze.Lunghezze_Area_3, {{5, 24}, {8, 14}, {22, 2}, {24, 2}, {38, 2}, {39, 16}, {37, 16}});
    f.Arrays.Campi_In_Stampa[2] = QStringLiteral("00050108092224383937");
    f.St_Totali.setValue(1);
  });
}

TEST_F(StampaAlunni, Iscrizioni) {
  stampaOro(QStringLiteral("iscrizioni"), {3}, [](QVALSTAL& f) {
    larghezze(f.Lunghezze.Lunghezze_Area_1, {{3, 20}});
    larghezze(f.Lunghezze.Lunghezze_Area_4, {{6, 20}, {9, 20}, {11, 14}});
    f.Arrays.Campi_In_Stampa[3] = QStringLiteral("000106070809110422");
  });
}

TEST_F(StampaAlunni, VarieECampiAggiuntivi) {
  stampaOro(QStringLiteral("varie"), {3}, [](QVALSTAL& f) {
    larghezze(f.Lunghezze.Lunghezze_Area_1, {{3, 20}});
    larghezze(f.Lunghezze.Lunghezze_Area_5, {{0, 12}, {2, 18}, {7, 20}});
    f.Arrays.Campi_In_Stampa[4] = QStringLiteral("000207080910112030");
  });
}

}  // namespace prova_stampa
