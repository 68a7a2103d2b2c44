#include "../prova_bilancio.h"

#include "platform/forms/form.h"

namespace prova_bilancio {

class StampaBilancio : public ProvaBilancio {};

TEST_F(StampaBilancio, SenzaNumeroEDataLaStampaERifiutata) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  scegliColonne(f, {0, 7});
  host().answerMessage(mb::Ok,
                       QStringLiteral("Per la stampa è necessario selezionare obbligatoriamente il numero"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(f.focused(), &f.Stampa1(0));
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

// A line of cells, each followed by "|": text left-aligned, or right-aligned when it begins with ">".
QString riga(std::initializer_list<std::pair<const char*, int>> celle) {
  QString r;
  for (const auto& [testo, larghezza] : celle) {
    QString t = QString::fromUtf8(testo);
    if (t.startsWith(QLatin1Char('>')))
      r += t.mid(1).rightJustified(larghezza, QLatin1Char(' '));
    else
      r += t.leftJustified(larghezza, QLatin1Char(' '));
    r += QLatin1Char('|');
  }
  return r;
}

// A body line of the preview: blank-filled to 131 characters and closed by the separator.
QString corpo(const QString& r) {
  return r.leftJustified(131, QLatin1Char(' ')) + QLatin1Char('|');
}

TEST_F(StampaBilancio, LeRigheDiUnImpegnoSuDueContiNonRipetonoIDatiDellImpegno) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 2, 7, 13, 15});
  ASSERT_TRUE(f.Ordina.click());  // unticked: the lines print at once
  ASSERT_EQ(f.Ordina.value(), 0);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  const QStringList attese = {
      corpo(riga({{">1", 5},
                  {"01/03/2024", 10},
                  {"CANCELLERIA", 38},
                  {">1.000,00", 10},
                  {" 2| 1|  5", 9},
                  {">600,00", 10}})),
      corpo(riga({{"", 5}, {"", 10}, {"", 38}, {"", 10}, {" 1| 2|  0", 9}, {">400,00", 10}})),
      corpo(riga({{">2", 5},
                  {"02/04/2024", 10},
                  {"TONER", 38},
                  {">250,50", 10},
                  {" 1| 2|  0", 9},
                  {">250,50", 10}})),
      riga({{"", 5}, {"", 10}, {"TOTALE GENERALE", 38}, {">1.250,50", 10}, {"", 9}, {">1.250,50", 10}}),
  };
  const qsizetype primo = righe.indexOf(attese[0]);
  ASSERT_GE(primo, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.mid(primo, 2), attese.mid(0, 2));
  EXPECT_EQ(righe.value(primo + 2), attese[2]);
  EXPECT_EQ(righe.filter(QStringLiteral("TOTALE GENERALE")), QStringList{attese[3]});
  EXPECT_TRUE(righe.filter(QStringLiteral("ANNULLATO")).isEmpty());
  EXPECT_TRUE(righe.filter(QStringLiteral("RESIDUO")).isEmpty());
  EXPECT_EQ(
      righe.filter(QStringLiteral("Data di Stampa:")),
      QStringList{corpo(QStringLiteral("Data di Stampa:15/01/2025 -Tipo Stampa: 001 - ELENCO IMPEGNI"))});
  EXPECT_EQ(righe.filter(QStringLiteral("Rubrica:")),
            QStringList{corpo(QStringLiteral(
                "Rubrica: <P>=PrgCnt <S>Stato Impegno:1=Annullato <T>=Tipo Impegno:1=Contemporaneo"))});
}

TEST_F(StampaBilancio, IResiduiPortanoLaVariazioneSullImporto) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7, 15});
  ASSERT_TRUE(f.C_R(1).click());
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.filter(QStringLiteral("10/01/2024")),
            QStringList{corpo(riga({{">4", 5}, {"10/01/2024", 10}, {">900,00", 10}, {">900,00", 10}}))});
}

TEST_F(StampaBilancio, OrdinataPerContoConITotaliDiOgniConto) {
  preparaImpegni();
  QVBISTMA& f = apri(QStringLiteral("U"));
  f.Anno_Sel.setText(anno());
  scegliColonne(f, {0, 1, 7, 15});
  ASSERT_EQ(f.Ordina.value(), 1);
  const QStringList righe = stampaVideo(f);
  ASSERT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  QStringList dati;
  for (const QString& r : righe)
    if (r.startsWith(QLatin1String("    ")) || r.startsWith(QLatin1String("     |"))) dati << r;
  // Account 01 02 000 (the second row of 1, then 2, in filing order), then 02 01 005; in the sorted
  // output every line shows and counts its commitment's amount. The totals have no description
  // column to carry their label.
  const QStringList attese = {
      corpo(riga({{">1", 5}, {"01/03/2024", 10}, {">1.000,00", 10}, {">400,00", 10}})),
      corpo(riga({{">2", 5}, {"02/04/2024", 10}, {">250,50", 10}, {">250,50", 10}})),
      riga({{"", 5}, {"", 10}, {">1.250,50", 10}, {">650,50", 10}}),
      corpo(riga({{">1", 5}, {"01/03/2024", 10}, {">1.000,00", 10}, {">600,00", 10}})),
      riga({{"", 5}, {"", 10}, {">1.000,00", 10}, {">600,00", 10}}),
      riga({{"", 5}, {"", 10}, {">2.250,50", 10}, {">1.250,50", 10}}),
  };
  EXPECT_EQ(dati, attese) << righe.join(QLatin1Char('\n')).toStdString();
}

}  // namespace prova_bilancio
