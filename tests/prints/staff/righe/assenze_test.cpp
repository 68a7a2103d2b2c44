/*
 * Checks the rows printed for an employee's absences and the totals gathered along the way. Each
 * test stores absences for ZA0001, and stampa() builds the headings, opens the print, starts a row
 * with the surname and passes it to RigaDiStampa_da_Assenze, which prints one line per selected
 * absence. The selection string set by selezione() gives the period and the two options. The
 * totals are left in arrays on the form, where the tests read them after printing.
 */
#include "prints/staff/righe_assenze.h"

#include "output/formatta.h"
#include "platform/forms/host.h"
#include "prints/staff/righe_anagrafe.h"
#include "prints/staff/titoli.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff;

QString sx(const QString& v, int w) {
  return v.left(w).leftJustified(w) + u'|';
}
// When the text is too long, this keeps its right end, whereas sx keeps the left one.
QString dx(const QString& v, int w) {
  return v.right(w).rightJustified(w) + u'|';
}
// Uses the print's own formatter, so a comparison checks which number reaches the cell, not how
// the number is formatted.
QString num(const QString& v, int w) {
  int decimali = 0;
  return output::Formatta_Cella(v, output::Tipi_FormattaStringa::Numero, w, decimali) + u'|';
}

class RigheAssenze : public prova_righe::ProvaRighe {
 protected:
  void SetUp() override {
    ProvaRighe::SetUp();
    esegui(
        QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc) VALUES ('ZMAL', 'Malattia')"));
    esegui(QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc) VALUES ('ZFER', 'Ferie')"));
    inserisciDipendente(QStringLiteral("ZA0001"), {QStringLiteral("fs_dip_cogn")}, {QStringLiteral("ROSSI")});
    // The surname alone, 8 wide: rossi and vuoto below are built for this layout and must change
    // with it.
    form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("03");
    form().Lunghezze.Lunghezze_Area_1[3] = 8;
    // Widths are indexed by field code: 10 for the dates in 0 and 1 and for 11, 8 for the
    // description in 2, and 6 for the rest.
    auto& w = form().Lunghezze.Lunghezze_Area_3;
    w.fill(6);
    w[0] = w[1] = w[11] = 10;
    w[2] = 8;
    selezione("20230901", "20240831", "0", "0");
  }

  // The options are read by position: two dates of 8 characters, 16 blanks, a fixed "0", then the
  // reduced-pay flag at offset 33 and the working-days flag at offset 34, counting from 0. Dates
  // must be yyyymmdd, or the flags shift.
  void selezione(const char* dal, const char* al, const char* ridotti, const char* lavorativi) {
    form().Arrays.Selezioni_Stampa[Area_Assenze] =
        QString::fromLatin1(dal) + QString::fromLatin1(al) + QString(16, u' ') + QStringLiteral("0") +
        QString::fromLatin1(ridotti) + QString::fromLatin1(lavorativi);
  }

  // The groups must hold exactly six values, days and percentage for three pay groups, because
  // they are joined into the eleven bound parameters.
  void assenza(QDate inizio, const QVariant& fine, const char* tipo, const QVariant& totale,
               const QVariantList& gruppi, const QVariant& protocollo = QVariant()) {
    esegui(QStringLiteral(
               "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
               "fs_assdip_assen, fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, "
               "fn_assdip_perc2, fi_assdip_gg3, fn_assdip_perc3, fd_assdip_prot_dt) VALUES ('ZA0001', ?, ?, "
               "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           QVariantList{inizio, fine, QString::fromLatin1(tipo), totale} + gruppi + QVariantList{protocollo});
  }

  QStringList stampa(const QString& campi) {
    form().Arrays.Campi_In_Stampa[Area_Assenze] = campi;
    for (int i : {5, 6, 8}) form().Righe_Intestazione[static_cast<size_t>(i)].clear();
    Intesta_Da_Anagrafico(form());
    Intesta_Da_Assenze(form());
    apriStampa();
    QString riga;
    // The same row string goes through both calls: the absences continue after the surname cell
    // already in it.
    RigaDiStampa_da_Anagrafe(form(), riga);
    RigaDiStampa_da_Assenze(form(), riga);
    return stampate();
  }

  const QString rossi = sx(QStringLiteral("ROSSI"), 8);
  // From the second absence on, the surname cell is blank but keeps its width, so the columns stay
  // aligned.
  const QString vuoto = QString(8, u' ') + u'|';
};

TEST_F(RigheAssenze, DateTagliateAlPeriodoETotaliPerTipo) {
  // Ends before the period starts, so it gives no row and its 5 days enter no total.
  assenza(QDate(2022, 1, 1), QDate(2022, 1, 5), "ZMAL", QStringLiteral("T1"), {5, 100, 0, 0, 0, 0});
  // Lasts 22 days, 10 of them in the period: the printed start moves to 01/09/2023 and code 19
  // shows 10, while code 03 keeps the stored 22.
  assenza(QDate(2023, 8, 20), QDate(2023, 9, 10), "ZMAL", QStringLiteral("T1"), {22, 100, 0, 0, 0, 0});
  assenza(QDate(2024, 5, 6), QDate(2024, 5, 19), "ZFER", QStringLiteral("T2"), {14, 100, 0, 0, 0, 0});
  assenza(QDate(2024, 6, 3), QDate(2024, 6, 3), "ZMAL", QStringLiteral("T1"), {1, 50, 0, 0, 0, 0});
  // Codes 20, 21 and 22 add no cell to these rows, so nine codes give six absence cells.
  EXPECT_EQ(stampa(QStringLiteral("200001020304192122")),
            (QStringList{rossi + sx(QStringLiteral("01/09/2023"), 10) + sx(QStringLiteral("10/09/2023"), 10) +
                             sx(QStringLiteral("Malattia"), 8) + dx(QStringLiteral("22"), 6) +
                             num(QStringLiteral("100"), 6) + dx(QStringLiteral("10"), 6),
                         vuoto + sx(QStringLiteral("06/05/2024"), 10) + sx(QStringLiteral("19/05/2024"), 10) +
                             sx(QStringLiteral("Ferie"), 8) + dx(QStringLiteral("14"), 6) +
                             num(QStringLiteral("100"), 6) + dx(QStringLiteral("14"), 6),
                         vuoto + sx(QStringLiteral("03/06/2024"), 10) + sx(QStringLiteral("03/06/2024"), 10) +
                             sx(QStringLiteral("Malattia"), 8) + dx(QStringLiteral("1"), 6) +
                             num(QStringLiteral("50"), 6) + dx(QStringLiteral("1"), 6)}));
  const auto& f = form();
  // Slot 0 holds the number of types found; the types follow from slot 1, and the totals use the
  // same index.
  EXPECT_EQ(f.Tipi_Totali_Assenze[0], QStringLiteral("2"));
  EXPECT_EQ(f.Tipi_Totali_Assenze[1], QStringLiteral("T1"));
  EXPECT_EQ(f.Tipi_Totali_Assenze[2], QStringLiteral("T2"));
  // Stored days are summed uncut, 22 + 1.
  EXPECT_EQ(f.Totali_GP1[1], 23);
  EXPECT_EQ(f.Totali_GP1[2], 14);
  // Days within the period are summed instead, 10 + 1.
  EXPECT_EQ(f.Totali_GG_Lavorativi[1], 11);
  EXPECT_EQ(f.Totali_GG_Lavorativi[2], 14);
  EXPECT_EQ(f.OkStampato, 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheAssenze, GiorniLavorativiConIlSegnoOltreDieci) {
  assenza(QDate(2023, 9, 1), QDate(2023, 9, 10), "ZMAL", QStringLiteral("T1"), {10, 100, 0, 0, 0, 0});
  assenza(QDate(2024, 5, 6), QDate(2024, 5, 19), "ZFER", QStringLiteral("T2"), {14, 100, 0, 0, 0, 0});
  // The last flag makes code 19 leave out Sundays: 10 days become 8 and 14 become 12. The 12 also
  // gets the "(*)" mark.
  selezione("20230901", "20240831", "0", "1");
  form().Lunghezze.Lunghezze_Area_3[19] = 9;
  // 1-10 September 2023 has two Sundays; 6-19 May 2024 too.
  EXPECT_EQ(stampa(QStringLiteral("0019")),
            (QStringList{rossi + sx(QStringLiteral("01/09/2023"), 10) + dx(QStringLiteral("8"), 9),
                         vuoto + sx(QStringLiteral("06/05/2024"), 10) + dx(QStringLiteral("(*) 12"), 9)}));
  // The totals take the bare numbers, without the mark.
  EXPECT_EQ(form().Totali_GG_Lavorativi[1], 8);
  EXPECT_EQ(form().Totali_GG_Lavorativi[2], 12);
  // Code 3 not chosen: nothing summed for it.
  EXPECT_EQ(form().Totali_GP1[1], 0);
}

TEST_F(RigheAssenze, AssegniRidottiPrimaDelConteggio) {
  assenza(QDate(2023, 10, 2), QDate(2023, 10, 3), "ZMAL", QStringLiteral("T1"), {2, 100, 0, 0, 0, 0});
  assenza(QDate(2023, 11, 2), QDate(2023, 11, 3), "ZMAL", QStringLiteral("T1"), {2, 50, 0, 0, 0, 0});
  selezione("20230901", "20240831", "1", "0");
  // The absence at full pay is dropped before anything is printed or summed, so the surname
  // appears on the November row and the total is 2, not 4.
  EXPECT_EQ(stampa(QStringLiteral("0003")),
            QStringList{rossi + sx(QStringLiteral("02/11/2023"), 10) + dx(QStringLiteral("2"), 6)});
  EXPECT_EQ(form().Totali_GP1[1], 2);
}

TEST_F(RigheAssenze, CampiNulliETipoSconosciuto) {
  assenza(QDate(2023, 10, 2), QDate(2023, 10, 3), "ZXXX", QStringLiteral("T1"), {2, 100, 0, 0, 0, 0});
  host().answerMessage(
      platform::mb::Ok,
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Tipo_Assenza :\n\r 3021-"));
  // An unknown type costs its description but not the row; codes 11 and 09 are blank cells and
  // raise no further message.
  EXPECT_EQ(stampa(QStringLiteral("021109")),
            QStringList{rossi + sx(QString(), 8) + sx(QString(), 10) + sx(QString(), 6)});
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(RigheAssenze, DataMancanteRiportata) {
  assenza(QDate(2023, 10, 2), QVariant(), "ZMAL", QStringLiteral("T1"), {2, 100, 0, 0, 0, 0});
  host().answerMessage(
      platform::mb::Ok,
      QStringLiteral("La data dell'assenza del Dipendente ZA0001 è incoerente. L'elaboraz.ne riprende "
                     "dal campo successivo:\n\r 94-Utilizzo non valido di Null"));
  // The missing end date is reported and leaves a blank cell; the start date is still printed.
  EXPECT_EQ(stampa(QStringLiteral("0001")),
            QStringList{rossi + sx(QStringLiteral("02/10/2023"), 10) + sx(QString(), 10)});
}

TEST_F(RigheAssenze, SenzaAssenzeNessunaRiga) {
  // With no absences, not even the surname already in the row is printed.
  EXPECT_EQ(stampa(QStringLiteral("00")), QStringList());
  EXPECT_EQ(form().OkStampato, 0);
  EXPECT_FALSE(form().Asse.isOpen());
}

TEST_F(RigheAssenze, TipoDiTotaleNuovoONullo) {
  assenza(QDate(2023, 10, 2), QDate(2023, 10, 3), "ZMAL", QVariant(), {2, 100, 0, 0, 0, 0});
  assenza(QDate(2023, 11, 2), QDate(2023, 11, 3), "ZMAL", QStringLiteral("T9"), {3, 100, 0, 0, 0, 0});
  stampa(QStringLiteral("03"));
  // An absence without a totals type is counted under none.
  EXPECT_EQ(form().Tipi_Totali_Assenze[0], QStringLiteral("1"));
  EXPECT_EQ(form().Tipi_Totali_Assenze[1], QStringLiteral("T9"));
  EXPECT_EQ(form().Totali_GP1[1], 3);
  // The untyped absence adds its 2 days to slot 0 of the totals, while T9 takes slot 1 although it
  // comes second.
  EXPECT_EQ(form().Totali_GP1[0], 2);
}

}  // namespace
