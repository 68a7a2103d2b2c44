// The student print as a person runs it on the demo school: the lower secondary school,
// the fields of each data area, the preview against its golden file; then the printer and a file.

#include "../prova_alunni.h"

#include "platform/text/codec.h"
#include "prints/students/estensioni_alunni.h"
#include "prints/students/scelta_familiari.h"
#include "prints/students/sel_anagrafica.h"
#include "support/cartella_openpyxl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <vector>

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
    EXPECT_EQ(host().messageTexts().mid(prima).join(QLatin1Char('/')).toStdString(), "")
        << caso.toStdString();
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
    larghezze(f.Lunghezze.Lunghezze_Area_3,
              {{5, 24}, {8, 14}, {22, 2}, {24, 2}, {38, 2}, {39, 16}, {37, 16}});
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

// A person picks the fields through the form and its dialogs, chooses the girls in the personal-data
// selection and prints to the printer: every line starts with the separator, the totals and the
// footer close the list.
TEST_F(StampaAlunni, SceltiConIDialoghiSullaStampante) {
  QVALSTAL& f = apriClasse({3, 4});
  host().onModal<prints::students::Familiar>(QStringLiteral("Familiar"), [](prints::students::Familiar& d) {
    EXPECT_TRUE(d.Familiari(25).tick());
    EXPECT_TRUE(d.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("25"));
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  host().onModal<prints::students::Sel_Anag>(QStringLiteral("Sel_Anag"), [](prints::students::Sel_Anag& d) {
    EXPECT_TRUE(d.Sesso_Sel.choose(QStringLiteral("F")));
    EXPECT_TRUE(d.CmdOK.click());
  });
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Vis_Filtri(0).caption(), QStringLiteral("S"));
  ASSERT_TRUE(f.St_Totali.tick());
  ASSERT_TRUE(f.dstampa(0).click());
  const qsizetype prima = host().messageTexts().size();
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts().mid(prima), QStringList({QStringLiteral("Elaborazione terminata")}));

  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  QStringList testi;
  const auto& documento = host().recordingPrinter().documents().first();
  for (int p = 1; p <= int(documento.pages.size()); ++p) testi << documento.texts(p);
  // The girls of the seat, each with her mother's surname, and no boy.
  const QStringList alunne =
      testi.filter(QRegularExpression(QStringLiteral("^\\|[A-Z' ]+ *\\|[A-Z' ]+ *\\|")));
  ASSERT_EQ(alunne.size(), 34) << testi.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(alunne.first().startsWith(QStringLiteral("|BENEDETTI") + QString(21, ' ') +
                                        QStringLiteral("|DANIELA")));
  EXPECT_TRUE(alunne.first().contains(QStringLiteral("|SANTORO ")));
  EXPECT_EQ(testi.filter(QStringLiteral("VINCENZO")), QStringList());
  EXPECT_EQ(testi.filter(QStringLiteral("TOTALI: MASCHI:   0 FEMMINE:  34")).size(), 1);
  EXPECT_EQ(testi.filter(QStringLiteral("Data di Stampa: 15/01/2025")).size(), 1);
}

// To a file with ";" between the fields: the column titles once, one line per student without a
// leading separator, and neither totals nor footer.
TEST_F(StampaAlunni, SuFileConIlSeparatoreScelto) {
  QVALSTAL& f = apriClasse({3, 4});
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0520");
  ASSERT_TRUE(f.Stampa_Intestazione.tick());
  ASSERT_TRUE(f.St_Totali.tick());
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString percorso = prova.cartella() + QStringLiteral("/alunni.txt");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList righe = platform::text::fromWindows1252(file.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_EQ(righe.size(), 1 + 67 + 1);  // titles, students, the end of the last line
  EXPECT_TRUE(righe.at(0).startsWith(QStringLiteral("Cognome Alunno")));
  EXPECT_EQ(righe.at(1).left(f.Lunghezze.Lunghezze_Area_1[3] + 1),
            QStringLiteral("AMATO").leftJustified(f.Lunghezze.Lunghezze_Area_1[3]) + QStringLiteral(";"));
  EXPECT_TRUE(righe.at(1).endsWith(QStringLiteral(";1/D SECONDARIA DI I ;D  ;")))
      << righe.at(1).toStdString();
  EXPECT_TRUE(righe.last().isEmpty());
}

// With TAB between the fields the file becomes a workbook: the titles and one row per student.
TEST_F(StampaAlunni, ConLaTabulazioneUnaCartellaDiLavoro) {
  QVALSTAL& f = apriClasse({3, 4});
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0520");
  ASSERT_TRUE(f.Stampa_Intestazione.tick());
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("9")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString file = prova.cartella() + QStringLiteral("/alunni.xlsx");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Alunni_20250115.xlsx"));
  ASSERT_TRUE(QFileInfo::exists(file));
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"),
              {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
  ASSERT_TRUE(unzip.waitForFinished());
  const QString foglio = QString::fromUtf8(unzip.readAllStandardOutput());
  EXPECT_EQ(foglio.count(QStringLiteral("<row ")), 1 + 67);
}

// The workbook as a spreadsheet opens it: every column as wide as the print lays it out (a date's at
// least a date), the titles in the first row, and each column of one kind: the count a number, the
// birth date a date, fiscal codes, postcodes, phone numbers and classes text in every row.
TEST_F(StampaAlunni, LaCartellaHaLeLarghezzeEUnTipoPerColonna) {
  QVALSTAL& f = apriClasse({0, 3, 6, 10, 16, 21});
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0520");
  ASSERT_TRUE(f.Stampa_Intestazione.tick());
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("9")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString file = prova.cartella() + QStringLiteral("/alunni.xlsx");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  QString errore;
  const std::optional<support::Foglio_Openpyxl> foglio = support::leggiConOpenpyxl(file, &errore);
  ASSERT_TRUE(foglio) << "python3-openpyxl: " << errore.toStdString();
  const QStringList titoli = {QStringLiteral("Prog"),
                              QStringLiteral("Cognome Alunno"),
                              QStringLiteral("Cod.Fiscale Alunno"),
                              QStringLiteral("Data Nascita Alunno"),
                              QStringLiteral("C.A.P."),
                              QStringLiteral("Telefono 1 Alunno"),
                              QStringLiteral("Classe Frequentata"),
                              QStringLiteral("Sez")};
  const QList<QChar> tipi = {QLatin1Char('n'), QLatin1Char('s'), QLatin1Char('s'), QLatin1Char('d'),
                             QLatin1Char('s'), QLatin1Char('s'), QLatin1Char('s'), QLatin1Char('s')};
  const int larghezze[] = {f.Lunghezze.Lunghezze_Area_1[0],  f.Lunghezze.Lunghezze_Area_1[3],
                           f.Lunghezze.Lunghezze_Area_1[6],  std::max(f.Lunghezze.Lunghezze_Area_1[10], 10),
                           f.Lunghezze.Lunghezze_Area_1[16], f.Lunghezze.Lunghezze_Area_1[21],
                           f.Lunghezze.Lunghezze_Area_3[5],  f.Lunghezze.Lunghezze_Area_3[20]};
  for (int c = 1; c <= titoli.size(); ++c) {
    ASSERT_NE(foglio->cella(1, c), nullptr) << c;
    EXPECT_TRUE(titoli.at(c - 1).startsWith(foglio->cella(1, c)->valore)) << c;
    EXPECT_EQ(foglio->cella(1, c)->tipo, QLatin1Char('s')) << c;
    EXPECT_EQ(foglio->tipi(c), QSet<QChar>{tipi.at(c - 1)}) << "colonna " << c;
    EXPECT_GE(foglio->larghezze.value(c), larghezze[c - 1]) << "colonna " << c;
  }
  EXPECT_EQ(foglio->righe.size(), 1 + 67);
  for (int r = 2; r <= 68; ++r)
    if (const support::Cella_Openpyxl* cap = foglio->cella(r, 5)) EXPECT_EQ(cap->valore.size(), 5) << r;
}

// The window the menu opens has every step of a print, from its load to its end; only the school
// documents' own steps are left to them.
TEST(EstensioniPredefinite, OgniPassoDellaStampaECollegato) {
  const prints::students::Estensioni_QVALSTAL e = prints::students::Estensioni_Predefinite();
  const std::pair<const char*, bool> passi[] = {
      {"Collega_Eventi", bool(e.Collega_Eventi)},
      {"leggi_Parametri_Area", bool(e.leggi_Parametri_Area)},
      {"Leggi_Campi_Liberi", bool(e.Leggi_Campi_Liberi)},
      {"Passa_A_Form_La_Selezione", bool(e.Passa_A_Form_La_Selezione)},
      {"Leggi_Id_Corso", bool(e.Leggi_Id_Corso)},
      {"Leggi_Id_Scuola_Istituto", bool(e.Leggi_Id_Scuola_Istituto)},
      {"Vis_Lista_Selezioni", bool(e.Vis_Lista_Selezioni)},
      {"FiltraSelezioni", bool(e.FiltraSelezioni)},
      {"Sostituisci_Campi", bool(e.Sostituisci_Campi)},
      {"Leggi_Id_Familiari", bool(e.Leggi_Id_Familiari)},
      {"RigaDiStampa_da_Anagrafe", bool(e.RigaDiStampa_da_Anagrafe)},
      {"RigaDiStampa_da_Familiar", bool(e.RigaDiStampa_da_Familiar)},
      {"RigaDiStampa_da_Curricol", bool(e.RigaDiStampa_da_Curricol)},
      {"RigaDiStampa_da_Iscrizio", bool(e.RigaDiStampa_da_Iscrizio)},
      {"RigaDiStampa_Da_Varie_Al", bool(e.RigaDiStampa_Da_Varie_Al)},
      {"Stampa_Totali", bool(e.Stampa_Totali)},
      {"Stampa_Fine_Pagina", bool(e.Stampa_Fine_Pagina)},
      {"Leggi_Id_Val_3_Area", bool(e.Leggi_Id_Val_3_Area)},
      {"Familiar", bool(e.Familiar)},
      {"Curricul", bool(e.Curricul)},
      {"Iscrizio", bool(e.Iscrizio)},
      {"Varie", bool(e.Varie)},
      {"ParamSt", bool(e.ParamSt)},
  };
  for (const auto& [nome, collegato] : passi) EXPECT_TRUE(collegato) << nome;
}

// The footer names the saved definition whose fields are printed; nothing for fields put together
// by hand and not saved.
TEST_F(StampaAlunni, IlPiePaginaNominaLaStampaDeiCampiStampati) {
  platform::ini::writeString(fileIniCondiviso(), prints::students::Sezione_Selezioni_Alunni,
                             output::Chiave_Selezione(0), QStringLiteral("|Nominativi|0304|||||1|"));
  platform::ini::writeString(fileIniCondiviso(), prints::students::Sezione_Selezioni_Alunni,
                             output::Chiave_Selezione(1),
                             QStringLiteral("|Nominativi e sesso|030405|||||1|"));
  struct Caso {
    const char* nome;
    std::vector<int> spunta;  // boxes the person ticks after the load
    bool scegliSeconda;
    const char* atteso;
  };
  const Caso casi[] = {
      {"Caricata", {}, false, "001 - Nominativi"},
      {"Scelta", {}, true, "002 - Nominativi e sesso"},
      {"CampoAggiuntoAMano", {10}, false, ""},
      {"ComeUnAltraSalvata", {5}, false, "002 - Nominativi e sesso"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    QVALSTAL& f = apriClasse({});
    if (caso.scegliSeconda) {
      EXPECT_TRUE(f.Stampa_Sel.focus());
      EXPECT_TRUE(f.Stampa_Sel.choose(1));
      EXPECT_TRUE(f.Anno_Sc1.focus());
    }
    for (const int k : caso.spunta) EXPECT_TRUE(f.Da_Anagrafico(k).tick()) << k;
    QStringList nomi;
    for (const QString& r : stampaVideo(f))
      if (r.startsWith(QLatin1String("Data di Stampa:"))) {
        // The line is filled to the width of the run and closed by the separator.
        QString nome = r.section(QStringLiteral("- Tipo Stampa:"), 1);
        if (nome.endsWith(QLatin1Char('|'))) nome.chop(1);
        nomi << nome.trimmed();
      }
    nomi.removeDuplicates();
    EXPECT_EQ(nomi, QStringList{QString::fromUtf8(caso.atteso)});
    host().closeForm(f);
  }
}

// However many students a run reads, its progress ends full before the work ends.
TEST_F(StampaAlunni, LAvanzamentoFinisceAlCentoPerCento) {
  QVALSTAL& f = apriClasse({3, 4});
  const std::size_t prima = host().work().size();
  stampaVideo(f);
  const auto& lavoro = host().work();
  using Tipo = support::ScriptedHost::WorkEvent::Kind;
  const support::ScriptedHost::WorkEvent* ultimo = host().lastProgress(prima);
  ASSERT_NE(ultimo, nullptr);
  EXPECT_GT(ultimo->maximum, 0);
  EXPECT_EQ(ultimo->value, ultimo->maximum);
  EXPECT_EQ(lavoro.back().kind, Tipo::End);
}

}  // namespace prova_stampa

namespace prova_stampa {

// What a run keeps of its list of fields is its own: a second run of the same window, with a box
// left out, prints the fields of its own list, as a window opened for it does.
TEST_F(StampaAlunni, UnaSecondaCorsaStampaICampiDellaPropriaLista) {
  QVALSTAL& attesa = apriClasse({3});
  const QStringList soloCognome = stampaVideo(attesa);
  host().closeForm(attesa);

  QVALSTAL& f = apriClasse({3, 4});
  const QStringList conNome = stampaVideo(f);
  EXPECT_NE(conNome, soloCognome);
  EXPECT_TRUE(f.Da_Anagrafico(4).tick(false));
  EXPECT_EQ(stampaVideo(f), soloCognome);
}

}  // namespace prova_stampa
