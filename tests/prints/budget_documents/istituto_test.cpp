#include "documents/fusione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "prints/budget_documents/alunni_documenti.h"
#include "prints/budget_documents/personale_documenti.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"
#include "voved/demo.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;

voved::OpzioniDemo conIstituto() {
  voved::OpzioniDemo o;
  o.documentiBilancioIstituto = true;
  return o;
}

// The pupil and staff codes of the budget documents over the demo's institute, on the reference
// date the window proposes (1 September of the school year), with the schools of the window's list.
class DocumentiIstituto : public support::TestConAmbiente {
 protected:
  DocumentiIstituto() : support::TestConAmbiente(conIstituto()) {
    personale.Collega(risolutore.rami());
    alunni.Collega(risolutore.rami());
    for (auto rs =
             ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
         !rs.eof(); rs.moveNext())
      scuole << QStringList{rs.text(QStringLiteral("fs_user_id")), rs.text(QStringLiteral("fs_user_tipo")),
                            rs.text(QStringLiteral("fs_user_nome")),
                            rs.text(QStringLiteral("fs_user_cod_mec")),
                            rs.text(QStringLiteral("fs_user_cod_mecd"))}
                    .join(QStringLiteral(" - "));
    scuole << QString();
  }

  QString fondi(const QString& riga) {
    return documents::Toglie_Cancelletti(riga,
                                         [this](int codice, int larghezza, const QString& finora) {
                                           return risolutore.Prepara_Riga_Documenti(codice, larghezza,
                                                                                    finora);
                                         },
                                         documents::Modello::Rtf, {});
  }

  QString data = QStringLiteral("01/09/2024");
  QString anno = QStringLiteral("2024");
  QStringList scuole;
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  Personale_Documenti personale{ambiente(), risolutore, [this] { return data; }, [this] { return scuole; }};
  Alunni_Documenti alunni{ambiente(), risolutore, [this] { return anno; }, [this] { return data; }};
};

TEST_F(DocumentiIstituto, EveryCategoryOfStaffAndEveryYearOfCourseIsCounted) {
  QString riga;
  for (int codice = 100; codice <= 433; ++codice) riga += QStringLiteral("<%1####>").arg(codice);
  for (int codice = 460; codice <= 493; ++codice) riga += QStringLiteral("<%1###>").arg(codice);
  const QString fusa = fondi(riga);
  EXPECT_FALSE(fusa.contains(QLatin1Char('#'))) << fusa.toStdString();
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();

  // Staff: every category the documents know (the 14th and the 32nd count nobody).
  for (int k = 1; k <= 34; ++k) {
    if (k == 14 || k == 32) continue;
    EXPECT_GE(personale.Vet_Personale[std::size_t(k)], 1) << "categoria " << k;
  }
  const QStringList log = risolutore.Ord_Righe();
  const auto riga_che = [&log](const QString& inizio) {
    for (const QString& r : log)
      if (r.startsWith(inizio)) return r;
    return QString();
  };
  // The part-time administrative assistant of 35 hours and the teacher with two services.
  EXPECT_FALSE(riga_che(QStringLiteral("31-Personale Ata a tempo Indeterminato part-time:0097")).isEmpty())
      << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(
      riga_che(QStringLiteral("01-Dipendente non conteggiato già presente in Sit.Scol. :009701 ")).isEmpty())
      << log.join(QLatin1Char('\n')).toStdString();
  // Pupils: the second curriculum is listed once, with the pupil's name.
  const QString doppio =
      riga_che(QStringLiteral("AA-Alunno con doppio curricolo, conteggiato una sola volta:19"));
  EXPECT_GT(doppio.size(),
            QStringLiteral("AA-Alunno con doppio curricolo, conteggiato una sola volta:19000000 ").size())
      << log.join(QLatin1Char('\n')).toStdString();

  // Every grade has classes; every class type of its order has one somewhere.
  const auto& C = alunni.Vet_Classi;
  const auto& A = alunni.Vet_Alunni;
  for (int g = 0; g <= 13; ++g) {
    EXPECT_GE(C[std::size_t(g)][3], 1) << "classe " << g;
    EXPECT_GE(C[std::size_t(g)][0], 1) << "classe " << g;  // OR, OB, CD
    // Enrolled pupils, present pupils, and one left on the reference date in each of its classes.
    const int iscritti = std::max(0, A[std::size_t(g)][4]) + std::max(0, A[std::size_t(g)][5]);
    EXPECT_GE(A[std::size_t(g)][8], 1) << "alunni " << g;
    EXPECT_GE(iscritti - A[std::size_t(g)][8], 1) << "alunni " << g;
  }
  const auto somma = [](const auto& v, int da, int a, int colonna) {
    int s = 0;
    for (int g = da; g <= a; ++g) s += std::max(0, v[std::size_t(g)][std::size_t(colonna)]);
    return s;
  };
  EXPECT_GE(C[0][1], 1);             // infant ON
  EXPECT_GE(somma(C, 1, 8, 1), 1);   // primary and middle OF
  EXPECT_GE(somma(C, 1, 8, 2), 1);   // primary and middle MD
  EXPECT_GE(somma(C, 9, 13, 1), 1);  // secondary CS
  EXPECT_GE(A[0][5], 1);             // present in a reduced infant class
  EXPECT_GE(A[0][6], 1);             // present in a normal one
  for (int colonna : {5, 6, 7}) EXPECT_GE(somma(A, 1, 8, colonna), 1) << colonna;
  EXPECT_GE(somma(A, 9, 13, 5), 1);  // enrolled in an evening course
  for (int colonna : {6, 7}) EXPECT_GE(somma(A, 9, 13, colonna), 1) << colonna;
  EXPECT_GE(somma(A, 0, 13, 9), 1);  // with a disability
}

// On a later reference date the pupils transferred after 1 September are no longer present.
TEST_F(DocumentiIstituto, ThePupilsTransferredAfterTheReferenceDateArePresentOnIt) {
  // The present pupils of the primary, middle and secondary sections.
  const QString linea = QStringLiteral("<228####><308####><428####>");
  const auto presenti = [this, &linea] {
    risolutore.Azzera_Vettori_Documenti();
    alunni.Azzera();
    int n = 0;
    for (const QString& p : fondi(linea).split(QLatin1Char('>'), Qt::SkipEmptyParts))
      n += p.mid(1).trimmed().toInt();
    return n;
  };
  const int settembre = presenti();
  data = QStringLiteral("21/12/2024");
  const int dicembre = presenti();
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_GT(settembre, dicembre);
  EXPECT_GT(dicembre, 0);
}

}  // namespace
