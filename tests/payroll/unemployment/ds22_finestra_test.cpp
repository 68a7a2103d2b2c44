// The DS22 run of the window: the three years, the last quarter, the supplementary declaration.

#include "prova_disoccupazione.h"

#include <QTemporaryDir>

namespace prova_disoccupazione {
namespace {

TEST_F(ProvaDisoccupazione, DS22ConIntegrativoSuFile) {
  parametriProposti(anno);
  const int Y = anno.toInt();
  dipendente(QStringLiteral("ZZ0001"), QStringLiteral("ZZNERI"), QStringLiteral("PAOLA"));
  servizio(QStringLiteral("ZZ0001"), QStringLiteral("1"), QString::number(Y - 2) + QStringLiteral("-09-01"),
           anno + QStringLiteral("-06-30"), QStringLiteral("0007"));
  dipendente(QStringLiteral("ZZ0002"), QStringLiteral("ZZORSI"), QStringLiteral("EVA"));
  servizio(QStringLiteral("ZZ0002"), QStringLiteral("1"), QString::number(Y - 1) + QStringLiteral("-09-01"),
           QString::number(Y - 1) + QStringLiteral("-12-20"), QStringLiteral("0007"));
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Modello_DS22.txt"));
  QVSTSTDS& f = apriSuFile(percorso);
  ASSERT_TRUE(f.Tp_st(1).click());
  EXPECT_TRUE(f.Ds22Int.isTicked());
  EXPECT_EQ(f.Mese_Sel.listIndex(), 0);  // the month of the print date, 15/01
  f.Mese_Sel.setListIndex(11);
  host().answerMessage(mb::Ok, QStringLiteral("Il Dipendente selezionato non ha servizi nell'anno ") + anno +
                                   QStringLiteral(". Impossibile continuare"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().saveDialogs().back().fileName.endsWith(QStringLiteral("Modello_DS22.txt")));
  const QByteArray dati = contenuto(percorso);
  ASSERT_TRUE(dati.endsWith("\r\n"));
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  QStringList righe = QString::fromLatin1(dati).split(QStringLiteral("\r\n"));
  righe.removeLast();
  EXPECT_EQ(righe[0], QString(35, QLatin1Char(' ')) + QStringLiteral("ANNO ") + anno + QString(17, QLatin1Char(' ')) +
                          QStringLiteral("Mod. DS22"));
  const int c = int(righe.indexOf(QStringLiteral("DAL        AL        (*)ORE MOTIVO CES.|DAL        AL        (*)ORE MOTIVO CES.")));
  ASSERT_GT(c, 0);
  // The three years' pieces of the one service, by start date.
  EXPECT_EQ(righe[c + 1], QStringLiteral("01/09/") + QString::number(Y - 2) + QStringLiteral(" 31/12/") +
                              QString::number(Y - 2) + QStringLiteral(" S  36 Continua   |01/01/") + QString::number(Y - 1) +
                              QStringLiteral(" 31/12/") + QString::number(Y - 1) + QStringLiteral(" S  36 Continua   "));
  EXPECT_EQ(righe[c + 2], QStringLiteral("01/01/") + anno + QStringLiteral(" 30/06/") + anno + QStringLiteral(" S  36 Fine Contr.|"));
  const int d = int(righe.indexOf(QStringLiteral("    LA RISOLUZIONE DEL RAPPORTO DI LAVORO.")));
  ASSERT_GT(d, 0);
  for (int i = d + 1; i <= d + 17; ++i) EXPECT_EQ(righe[i].size(), 130) << righe[i].toStdString();
  EXPECT_TRUE(righe[d + 1].contains(QStringLiteral("|ANNO ") + QString::number(Y - 2) + QStringLiteral("|N. |ANNO ")));
  // The year before the first service month: its months show no weeks; July to December of the
  // chosen year carry no service.
  EXPECT_EQ(righe[d + 3].mid(9, 14), QStringLiteral("|     0,00|  0"));
  EXPECT_EQ(righe[d + 9].mid(37, 14), QStringLiteral("|     0,00|  0"));
  EXPECT_TRUE(righe.contains(QStringLiteral("A) TRIMESTRE CONSIDERATO: Dal 01/04/") + anno + QStringLiteral(" Al 30/06/") + anno));
  EXPECT_TRUE(righe.contains(QStringLiteral("   -GIORNATE NEL TRIMESTRE......................: 090")));
  // 91 days of the quarter all paid, over a quarter of 90: the paid days lowered to 90.
  EXPECT_TRUE(righe.contains(QStringLiteral("   -GIORNATE LAVORATE...........................: 090")));
  EXPECT_FALSE(righe.filter(QStringLiteral("NON COPERTE DA NOMINA")).size() > 0);
  EXPECT_EQ(righe.last(), QString(35, QLatin1Char(' ')) + QString(35, QLatin1Char('_')));
  // Only the first employee got a declaration.
  EXPECT_EQ(righe.filter(QStringLiteral("Mod. DS22 Integrativo")).size(), 1);
}

}  // namespace
}  // namespace prova_disoccupazione
