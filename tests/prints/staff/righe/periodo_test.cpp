/*
 * Checks Filtra_X_Data, which decides whether a service or an absence belongs to the period chosen
 * for a print and cuts its dates to that period. The selection string carries the limits as two
 * yyyyMMdd dates, followed by choices that apply to absences. The outcome comes back in salta as
 * keep, discard or end, and inizio and fine are changed in place. Area 1, services, is judged on
 * dates alone; area 2, absences, also needs the current row of a recordset.
 */
#include "prints/staff/periodo.h"

#include "output/memo_letture.h"
#include "platform/db/connessione.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using prints::staff::Filtra_X_Data;
using prints::staff::Filtro_Fine;
using prints::staff::Filtro_Scarta;
using prints::staff::Filtro_Tieni;

// Discarded cases leave out the last two members, which then become null pointers; the test reads
// them only when the row is kept.
struct CasoPeriodo {
  const char* nome;
  const char* selezione;
  const char* dataStampa;
  const char* inizio;
  const char* fine;
  int esito;
  const char* inizioAtteso;  // when kept
  const char* fineAttesa;
};

void PrintTo(const CasoPeriodo& c, std::ostream* os) {
  *os << c.nome;
}

class PeriodoServizi : public support::TestConAmbiente, public ::testing::WithParamInterface<CasoPeriodo> {};

// Outside a print run, and inside one after a row filtered with another print date: the run keeps
// the print date it made, and must make it again when the date changes.
TEST_P(PeriodoServizi, TieneEScartaETaglia) {
  const CasoPeriodo& c = GetParam();
  for (const bool inCorsa : {false, true}) {
    SCOPED_TRACE(inCorsa ? "in una corsa" : "fuori da una corsa");
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (inCorsa) {
      corsa.emplace(ambiente());
      QString inizio = QStringLiteral("01/01/1990");
      QString fine = QStringLiteral("31/12/2030");
      int salta = -1;
      // This call only loads the run with print date 01/02/1995; its result is not checked. If
      // that date were reused below, an open period would be cut in 1995 instead of at the case's
      // own print date.
      Filtra_X_Data(ambiente(), QString::fromLatin1(c.selezione), QStringLiteral("01/02/1995"), 1, salta,
                    inizio, fine, nullptr);
    }
    QString inizio = QString::fromLatin1(c.inizio);
    QString fine = QString::fromLatin1(c.fine);
    int salta = -1;
    Filtra_X_Data(ambiente(), QString::fromLatin1(c.selezione), QString::fromLatin1(c.dataStampa), 1, salta,
                  inizio, fine, nullptr);
    EXPECT_EQ(salta, c.esito);
    if (c.esito == Filtro_Tieni) {
      EXPECT_EQ(inizio, QString::fromLatin1(c.inizioAtteso));
      EXPECT_EQ(fine, QString::fromLatin1(c.fineAttesa));
    }
  }
  EXPECT_TRUE(host().messages().empty());
}

// Period 01/09/2023 - 31/08/2024 unless said otherwise; the services string is 33 characters long.
constexpr const char* kAnno = "202309012024083100000000000000000";

// Both limits are included, and eight zeros leave that end open. An open end stops at the print
// date: with 15/03/2024, a service to 30/06/2024 is cut to 15/03/2024. If the period starts after
// the print date it shrinks to its first day, so 01/04/2024 is kept and 02/04/2024 discarded.
// Sixteen zeros still cut at the print date, but an empty string cuts nothing. Dates with
// two-digit years come back in that form.
INSTANTIATE_TEST_SUITE_P(
    Casi, PeriodoServizi,
    ::testing::Values(
        CasoPeriodo{"abbraccia il periodo", kAnno, "15/01/2025", "01/01/2020", "31/12/2030", Filtro_Tieni,
                    "01/09/2023", "31/08/2024"},
        CasoPeriodo{"tutta prima", kAnno, "15/01/2025", "01/03/2023", "31/08/2023", Filtro_Scarta},
        CasoPeriodo{"inizia l'ultimo giorno", kAnno, "15/01/2025", "31/08/2024", "30/09/2025", Filtro_Tieni,
                    "31/08/2024", "31/08/2024"},
        CasoPeriodo{"inizia dopo", kAnno, "15/01/2025", "01/09/2024", "30/09/2025", Filtro_Scarta},
        CasoPeriodo{"inizia prima e finisce dentro", kAnno, "15/01/2025", "01/06/2023", "15/10/2023",
                    Filtro_Tieni, "01/09/2023", "15/10/2023"},
        CasoPeriodo{"dentro", kAnno, "15/01/2025", "10/10/2023", "20/10/2023", Filtro_Tieni, "10/10/2023",
                    "20/10/2023"},
        CasoPeriodo{"fine aperta: fino alla data di stampa", "202309010000000000000000000000000",
                    "15/03/2024", "01/09/2023", "30/06/2024", Filtro_Tieni, "01/09/2023", "15/03/2024"},
        CasoPeriodo{"fine aperta e inizio dopo la data di stampa: il solo primo giorno",
                    "202404010000000000000000000000000", "15/03/2024", "01/01/2024", "31/12/2024",
                    Filtro_Tieni, "01/04/2024", "01/04/2024"},
        CasoPeriodo{"fine aperta e inizio dopo la data di stampa: il giorno dopo e' fuori",
                    "202404010000000000000000000000000", "15/03/2024", "02/04/2024", "31/12/2024",
                    Filtro_Scarta},
        CasoPeriodo{"senza inizio: nessun limite inferiore", "000000002024083100000000000000000",
                    "15/01/2025", "01/01/2000", "01/01/2001", Filtro_Tieni, "01/01/2000", "01/01/2001"},
        CasoPeriodo{"senza inizio: dopo la fine", "000000002024083100000000000000000", "15/01/2025",
                    "01/09/2024", "01/10/2024", Filtro_Scarta},
        CasoPeriodo{"nessun periodo scelto: fino alla data di stampa", "000000000000000000000000000000000",
                    "15/01/2025", "01/09/2020", "31/08/2030", Filtro_Tieni, "01/09/2020", "15/01/2025"},
        CasoPeriodo{"fine aperta, data di stampa tra spazi", "202309010000000000000000000000000",
                    " 15/03/2024 ", "01/09/2023", "30/06/2024", Filtro_Tieni, "01/09/2023", "15/03/2024"},
        CasoPeriodo{"stringa vuota: nessun periodo", "", "15/01/2025", "01/09/2020", "31/08/2030",
                    Filtro_Tieni, "01/09/2020", "31/08/2030"},
        CasoPeriodo{"anni a due cifre", kAnno, "15/01/2025", "01/01/20", "31/12/30", Filtro_Tieni, "01/09/23",
                    "31/08/24"},
        CasoPeriodo{"i caratteri delle assenze non contano per i servizi",
                    "20230901202408310ZZZ    ZZZ     11", "15/01/2025", "10/10/2023", "20/10/2023",
                    Filtro_Tieni, "10/10/2023", "20/10/2023"}));

// The absence tests read the current row of the absence recordset.
class PeriodoAssenze : public prova_righe::ProvaRighe {
 protected:
  void SetUp() override {
    ProvaRighe::SetUp();
    inserisciDipendente(QStringLiteral("ZA0001"), {QStringLiteral("fs_dip_cogn")}, {QStringLiteral("PROVA")});
  }

  // One absence 10/10/2023 - 20/10/2023 with its type, totals type and pay groups (days, rate).
  platform::db::Recordset assenza(const QVariant& tipo, const QVariant& totale, const QVariantList& gruppi) {
    // The earlier absence is removed first, so the query below returns a single row however often
    // a test calls this.
    esegui(QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id = 'ZA0001'"));
    // The ten placeholders are filled by position: two dates, type and totals type, then gruppi,
    // which must therefore hold exactly six values, days and rate for three groups.
    esegui(QStringLiteral(
               "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
               "fs_assdip_assen, fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, "
               "fn_assdip_perc2, fi_assdip_gg3, fn_assdip_perc3) VALUES ('ZA0001', ?, ?, ?, ?, ?, ?, ?, ?, "
               "?, ?)"),
           QVariantList{QDate(2023, 10, 10), QDate(2023, 10, 20), tipo, totale} + gruppi);
    return ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = 'ZA0001'"));
  }

  // Filters the stored absence as area 2 and returns only the outcome. The dates lie inside the
  // period built by selezione and the print date comes after it, so the result depends on the row
  // and the options.
  int esito(const QString& selezione, const platform::db::Recordset& asse) {
    QString inizio = QStringLiteral("10/10/2023");
    QString fine = QStringLiteral("20/10/2023");
    int salta = -1;
    Filtra_X_Data(ambiente(), selezione, QStringLiteral("15/01/2025"), 2, salta, inizio, fine, &asse);
    return salta;
  }
};

const QVariant kNull;

// 16 period characters, 8 of absence type, 8 of totals type, then options 33 to 35.
QString selezione(const char* tipo, const char* totale, const char* ridotti) {
  // leftJustified pads to 8 but does not cut, so a longer code would push the options out of
  // place. MAL gets 5 blanks and T1 gets 6, which puts the reduced-pay option at character 34.
  return QStringLiteral("2023090120240831") + QString::fromLatin1(tipo).leftJustified(8) +
         QString::fromLatin1(totale).leftJustified(8) + QStringLiteral("0") + QString::fromLatin1(ridotti) +
         QStringLiteral("0");
}

TEST_F(PeriodoAssenze, AssegniRidottiTieneSoloUnGruppoConGiorniEPercentualeDiversaDa100) {
  struct Caso {
    QVariantList gruppi;
    int esito;
  };
  // Days and a rate other than 100 must meet in the same group: 0 days at 30 do not count, 5 days
  // at 50 do, and so do 3 days at 90 in the third group. A null on either side rules the group
  // out, so 10 days with a null rate are not read as rate 0.
  const Caso casi[] = {
      {{10, 100, 0, 30, 0, 0}, Filtro_Scarta},
      {{10, 100, 5, 50, 0, 0}, Filtro_Tieni},
      {{0, 0, 0, 0, 3, 90}, Filtro_Tieni},
      {{kNull, 50, 10, kNull, kNull, kNull}, Filtro_Scarta},
  };
  for (const Caso& c : casi) {
    const auto asse = assenza(QStringLiteral("MAL"), QStringLiteral("T1"), c.gruppi);
    EXPECT_EQ(esito(selezione("", "", "1"), asse), c.esito);
    // Without the option every absence stays.
    EXPECT_EQ(esito(selezione("", "", "0"), asse), Filtro_Tieni);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(PeriodoAssenze, TipoETotaleScelti) {
  struct Caso {
    const char* tipoScelto;
    const char* totaleScelto;
    QVariant tipo;
    QVariant totale;
    int esito;
  };
  // A blank choice filters nothing. A chosen code must match exactly, so mal does not match MAL,
  // but a null in the row is not treated as a mismatch and the absence stays.
  const Caso casi[] = {
      {"MAL", "", QStringLiteral("MAL"), QStringLiteral("T1"), Filtro_Tieni},
      {"MAL", "", QStringLiteral("FER"), QStringLiteral("T1"), Filtro_Scarta},
      {"MAL", "", kNull, QStringLiteral("T1"), Filtro_Tieni},
      {"mal", "", QStringLiteral("MAL"), QStringLiteral("T1"), Filtro_Scarta},
      {"", "T1", QStringLiteral("FER"), QStringLiteral("T1"), Filtro_Tieni},
      {"", "T1", QStringLiteral("FER"), QStringLiteral("T2"), Filtro_Scarta},
      {"", "T1", QStringLiteral("FER"), kNull, Filtro_Tieni},
      {"MAL", "T1", QStringLiteral("FER"), QStringLiteral("T2"), Filtro_Scarta},
      {"", "", QStringLiteral("FER"), QStringLiteral("T2"), Filtro_Tieni},
  };
  for (const Caso& c : casi) {
    const auto asse = assenza(c.tipo, c.totale, {1, 100, 0, 0, 0, 0});
    EXPECT_EQ(esito(selezione(c.tipoScelto, c.totaleScelto, "0"), asse), c.esito)
        << c.tipoScelto << "/" << c.totaleScelto;
  }
}

TEST_F(PeriodoAssenze, SenzaRigaCorrenteLaFine) {
  auto asse = assenza(QStringLiteral("MAL"), QStringLiteral("T1"), {1, 100, 0, 0, 0, 0});
  // Moving past the only row leaves no current one. The second check below passes a default-built
  // recordset and no filters, showing that a row is required even when nothing would be compared
  // with it.
  asse.moveNext();
  EXPECT_EQ(esito(selezione("MAL", "", "1"), asse), Filtro_Fine);
  EXPECT_EQ(esito(selezione("", "", "0"), platform::db::Recordset()), Filtro_Fine);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(PeriodoAssenze, FuoriPeriodoNonLeggeLaRiga) {
  // The stored row is dated 2023 and no type, totals type or pay option is set, so the discard can
  // come only from the 2022 dates passed in.
  const auto asse = assenza(QStringLiteral("MAL"), QStringLiteral("T1"), {1, 100, 0, 0, 0, 0});
  QString inizio = QStringLiteral("10/10/2022");
  QString fine = QStringLiteral("20/10/2022");
  int salta = -1;
  Filtra_X_Data(ambiente(), selezione("", "", "0"), QStringLiteral("15/01/2025"), 2, salta, inizio, fine,
                &asse);
  EXPECT_EQ(salta, Filtro_Scarta);
}

TEST_F(PeriodoAssenze, SulFormUsaLaSelezioneDellAreaELaDataDiStampa) {
  // Index 2 is the area passed to Filtra_X_Data. This overload gets selection, print date and
  // recordset from the form, so all three are set before the call. The end is open: 10/08 moves up
  // to 01/09, and 20/10 back to the print date 01/10.
  form().Arrays.Selezioni_Stampa[2] =
      QStringLiteral("2023090100000000") + QString(16, QLatin1Char(' ')) + QStringLiteral("000");
  form().Data_Stampa.setText(QStringLiteral("01/10/2023"));
  form().Asse = assenza(QStringLiteral("MAL"), QStringLiteral("T1"), {1, 100, 0, 0, 0, 0});
  QString inizio = QStringLiteral("10/08/2023");
  QString fine = QStringLiteral("20/10/2023");
  int salta = -1;
  Filtra_X_Data(form(), 2, salta, inizio, fine);
  EXPECT_EQ(salta, Filtro_Tieni);
  EXPECT_EQ(inizio, QStringLiteral("01/09/2023"));
  EXPECT_EQ(fine, QStringLiteral("01/10/2023"));
}

}  // namespace
