/*
 * Checks the figures of mode "M" at three levels: the choice of a slot and the format of a figure,
 * the adding of one pay summary to Progressivi_Mod_M, and a whole run whose text file must add up
 * to the printed totals. The adding tests start from finestra(), which rewrites a summary and its
 * withholdings, places Stato.Gen on it and clears the figures. Each summary goes to slots 1 and 2,
 * which feed the group line and the totals line, and to the slot from 3 to 6 that the caller
 * gives.
 */
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "prova_liquidazioni.h"

#include <QRegularExpression>

namespace prova_liquidazioni {

using payroll::liquidations::Aggiorna_Progressivi_Mod_M;
using payroll::liquidations::Figura_C_Modm;
using payroll::liquidations::Slot_Mod_M;

TEST(ModelloM, SlotDellaStruttura) {
  // The id is read as a number, so "0040" gives the same slot as "40". Slot 6 takes the rest,
  // including an empty id and text that is no number, without an error.
  const std::pair<const char*, int> casi[] = {{"1", 3},   {"3", 3},   {"38", 3},  {"40", 3},  {"132", 3}, {"133", 6},
                                              {"4", 6},   {"5", 4},   {"13", 4},  {"18", 5},  {"197", 5}, {"198", 5},
                                              {"0037", 6}, {"0040", 3}, {"ABC", 6}, {"", 6},   {"X1", 6}};
  for (const auto& [struttura, slot] : casi) EXPECT_EQ(Slot_Mod_M(QString::fromLatin1(struttura)), slot) << struttura;
}

TEST(ModelloM, FigureDelFile) {
  // The file wants a decimal point, no zero before it and no trailing zeros: 0.25 becomes ".25"
  // and 1000 stays "1000". At most two decimals remain, as 12.345 shows.
  const std::pair<double, const char*> casi[] = {{1234.5, "1234.5"}, {1000, "1000"}, {0.25, ".25"}, {-3.1, "-3.1"},
                                                 {0.5, ".5"},       {-12, "-12"},    {0, "0"},      {-0.5, "-.5"},
                                                 {12.345, "12.35"}};
  for (const auto& [valore, atteso] : casi) EXPECT_EQ(Figura_C_Modm(valore), QString::fromLatin1(atteso)) << valore;
}

class ProgressiviModM : public ProvaLiquidazioni {
 protected:
  // The window of mode "M" on one pay summary with the given net pay and Irpef, no withholding
  // rows but `righe` (position, id, rd, cd, ra, ca) and no union withholding.
  struct Riga {
    int posizione;
    const char* id;
    // rd and cd go to the two columns ending in _dip, ra and ca to those ending in _dat.
    double rd, cd, ra, ca;
  };
  QVSTEXLI& finestra(QVariant netto, QVariant irpef, const std::vector<Riga>& righe) {
    QVSTEXLI& f = apri(QStringLiteral("M"), {});
    auto& c = ambiente().connessione();
    // The ordering makes the first row the same one at each call.
    platform::db::Recordset primo =
        c.query(QStringLiteral("SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese"));
    // The order of these five values is fixed: they are bound by position in the statements below,
    // and the tests pick out chiave[0], chiave[2] and chiave[4].
    chiave = {primo.value(QStringLiteral("fs_rst_dip_id")), primo.value(QStringLiteral("fs_rst_anno")),
              primo.value(QStringLiteral("fs_rst_mese")), primo.value(QStringLiteral("fs_rst_istl_id")),
              primo.value(QStringLiteral("fs_rst_strl_id"))};
    const QString dove = QStringLiteral(" WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND fs_rst_mese = ? AND "
                                        "fs_rst_istl_id = ? AND fs_rst_strl_id = ?");
    QVariantList v = {netto, irpef};
    v << chiave;
    // The other two Irpef columns are set to 0, so that the Irpef figure comes from `irpef` alone.
    esegui(QStringLiteral("UPDATE tb_sti_rst_mas SET fdc_rst_netto = ?, fdc_rst_n_irp_s = ?, fdc_rst_n_irp_x = 0, "
                          "fdc_rst_n_irp_m = 0") +
               dove,
           v);
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                          "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ?"),
           chiave);
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_sind WHERE fs_rtsi_dip_id = ?"), {chiave[0]});
    // Entries left from the opening of the window would bring in withholdings that the test did
    // not ask for.
    for (auto& voce : f.Lista_Ritenute) voce.clear();
    QString posizioni;
    for (const Riga& r : righe) {
      f.Lista_Ritenute[std::size_t(r.posizione)] = QString::fromLatin1(r.id) + QStringLiteral("RIT");
      // Two digits a position with nothing between them: 16, 7 and 13 give "160713". A position
      // written with one digit would shift all those after it.
      posizioni += QString::number(r.posizione).rightJustified(2, QLatin1Char('0'));
      QVariantList w = chiave;
      w << QString::fromLatin1(r.id) << r.rd << r.cd << r.ra << r.ca;
      esegui(QStringLiteral("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
                            "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_rit_dip, fdc_rtir_con_dip, fdc_rtir_rit_dat, "
                            "fdc_rtir_con_dat) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             w);
    }
    // A position of the layout whose row is missing adds nothing.
    f.Arrays.Campi_In_Stampa[1] = posizioni + QStringLiteral("29");
    // Read after the UPDATE, so that the recordset carries the new net pay and Irpef.
    f.Stato.Gen = c.query(QStringLiteral("SELECT * FROM tb_sti_rst_mas") + dove, chiave);
    f.Stato.Azzera_Figure();
    // Both options start at 0; a test that needs one sets it after this call, or it would be
    // cleared here.
    f.Rileva_Altre_Rit.setValue(0);
    f.Rit_Tfr_Su_Stato.setValue(0);
    return f;
  }
  QVariantList chiave;
};

TEST_F(ProgressiviModM, NettoEIrpef) {
  QVSTEXLI& f = finestra(1000.0, 200.0, {});
  Aggiorna_Progressivi_Mod_M(f, 3);
  const auto& p = f.Stato.Progressivi_Mod_M;
  // Row 3 counts the summaries, row 4 holds the net pay and row 5 the Irpef.
  for (const std::size_t slot : {1u, 2u, 3u}) {
    EXPECT_DOUBLE_EQ(p[slot][3], 1.0) << slot;
    EXPECT_DOUBLE_EQ(p[slot][4], 1000.0) << slot;
    EXPECT_DOUBLE_EQ(p[slot][5], 200.0) << slot;
  }
  EXPECT_DOUBLE_EQ(p[1][9], 1200.0);
  EXPECT_DOUBLE_EQ(p[2][9], 1200.0);
  // Row 9, here 1000 + 200, is kept for the group and the run only; the slot of the type gets no
  // total.
  EXPECT_DOUBLE_EQ(p[3][9], 0.0);
  for (const std::size_t slot : {4u, 5u, 6u})
    for (const double v : p[slot]) EXPECT_EQ(v, 0.0);
}

// Position 16 adds rd + |cd| everywhere; any other position adds rd + cd to the type's month as
// to the group and the run; 13 with "Rit. Tfr su Stato" goes to row 8; "0003" of the employer to
// IRAP.
TEST_F(ProgressiviModM, Ritenute) {
  QVSTEXLI& f = finestra(0.0, 0.0, {{16, "0015", 10, -2, 0, 0}, {7, "0005", 10, -2, 0, 0}, {13, "0022", 4, 1, 0, 0},
                                    {0, "0003", 0, 0, 30, -5}, {1, "0001", 0, 0, 7, 0}});
  Aggiorna_Progressivi_Mod_M(f, 4);
  const auto& p = f.Stato.Progressivi_Mod_M;
  // Row 5 is 10 + |-2| = 12 from position 16. Row 6 is (10 - 2) + (4 + 1) = 13 from positions 7
  // and 13. Row 7 is 30 - 5 = 25 from "0003", and row 8 is the 7 of "0001".
  for (const std::size_t slot : {1u, 2u, 4u}) {
    EXPECT_DOUBLE_EQ(p[slot][5], 12.0) << slot;
    EXPECT_DOUBLE_EQ(p[slot][6], 8.0 + 5.0) << slot;
    EXPECT_DOUBLE_EQ(p[slot][7], 25.0) << slot;
    EXPECT_DOUBLE_EQ(p[slot][8], 7.0) << slot;
  }
  EXPECT_DOUBLE_EQ(p[1][9], 12 + 13 + 25 + 7);

  QVSTEXLI& g = finestra(0.0, 0.0, {{13, "0022", 4, 1, 0, 0}});
  g.Rit_Tfr_Su_Stato.setValue(1);
  Aggiorna_Progressivi_Mod_M(g, 3);
  // The 4 + 1 of position 13 has moved from row 6 to row 8, and the total stays 5.
  EXPECT_DOUBLE_EQ(g.Stato.Progressivi_Mod_M[3][6], 0.0);
  EXPECT_DOUBLE_EQ(g.Stato.Progressivi_Mod_M[3][8], 5.0);
  EXPECT_DOUBLE_EQ(g.Stato.Progressivi_Mod_M[1][9], 5.0);
}

TEST_F(ProgressiviModM, SindacaliEFigureNulle) {
  QVSTEXLI& f = finestra(QVariant(), 50.0, {});
  // The year is the one chosen in the window, not chiave[1], so the row suits a reading that goes
  // by Anno_Sel.
  QVariantList v = {chiave[0], f.Anno_Sel.text(), chiave[2], chiave[4], 9.0};
  esegui(QStringLiteral("INSERT INTO tb_sti_rst_sind (fs_rtsi_dip_id, fs_rtsi_anno, fs_rtsi_mese, fs_rtsi_strl_id, "
                        "fdc_rtsi_imp) VALUES (?, ?, ?, ?, ?)"),
         v);
  Aggiorna_Progressivi_Mod_M(f, 5);
  // A Null net pay counts as 0 and the rest of the summary is still added.
  EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[5][4], 0.0);
  EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[5][5], 50.0);
  EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[5][6], 0.0);
  f.Rileva_Altre_Rit.setValue(1);
  // Nothing is cleared between the two calls, so the same summary is added twice. The count
  // becomes 2 and the total 50 + 50 + 9 = 109, since the union withholding enters only with
  // Rileva_Altre_Rit set.
  Aggiorna_Progressivi_Mod_M(f, 5);
  EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[5][6], 9.0);
  EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[5][3], 2.0);
  EXPECT_DOUBLE_EQ(f.Stato.Progressivi_Mod_M[1][9], 109.0);
}

// The group line and the totals line.
TEST_F(ProgressiviModM, RigheDelProspetto) {
  QVSTEXLI& f = apri(QStringLiteral("M"), {});
  f.Br = QStringLiteral("|");
  f.Stato.Azzera_Figure();
  QString riga;
  // A category without its row: the lookup tells, the column begins with "-".
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Tipo_Nomina"));
  // The key starts with the year and the month: "201003" is printed as "2010/MARZO", padded to 14
  // characters.
  payroll::liquidations::RigaDiStampa_Mod_M(f, QStringLiteral("201003ZZZ9999"), riga);
  const QStringList campi = riga.split(QLatin1Char('|'));
  // Nine cells, each followed by the separator, make ten pieces.
  ASSERT_EQ(campi.size(), 10);
  EXPECT_EQ(campi[0], QStringLiteral("2010/MARZO    "));
  EXPECT_EQ(campi[1], QStringLiteral("-").leftJustified(45, QLatin1Char(' ')));
  EXPECT_EQ(campi[2], QStringLiteral("   0"));
  for (int i = 3; i < 9; ++i) EXPECT_EQ(campi[i], QStringLiteral("      0,00")) << i;
  // An amount too wide for its column.
  f.Stato.Progressivi_Mod_M[1][4] = 123456789.0;
  riga.clear();
  // The lookup shows its message at each call, so the answer is prepared again.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Tipo_Nomina"));
  payroll::liquidations::RigaDiStampa_Mod_M(f, QStringLiteral("201003ZZZ9999"), riga);
  // 123.456.789,00 takes 14 characters where the column has 10; asterisks fill it, so the cells
  // after it stay in line.
  EXPECT_EQ(riga.split(QLatin1Char('|')).value(3), QString(10, QLatin1Char('*')));

  // The totals line reads slot 2, and each cell stands one below its row: row 3 is t[2], row 9 is
  // t[8].
  f.Stato.Progressivi_Mod_M[2][3] = 7;
  f.Stato.Progressivi_Mod_M[2][9] = 1234.5;
  QString totali;
  payroll::liquidations::Totali_da_Mod_M(f, totali);
  const QStringList t = totali.split(QLatin1Char('|'));
  ASSERT_EQ(t.size(), 10);
  EXPECT_EQ(t[0], QString(14, QLatin1Char(' ')));
  // 34 blanks and the 11 characters of the title fill the same 45 as the category column.
  EXPECT_EQ(t[1], QString(34, QLatin1Char(' ')) + QStringLiteral("T O T A L I"));
  EXPECT_EQ(t[2], QStringLiteral("   7"));
  EXPECT_EQ(t[8], QStringLiteral("  1.234,50"));
}

// A run of the demo over three months: the prospect and c_modm.txt agree, each line of the file has
// its twelve fields.
TEST_F(ProgressiviModM, FileDelModelloM) {
  QVSTEXLI& f = apri(QStringLiteral("M"), payroll::liquidations::Estensioni_Predefinite());
  const QString uscita = prova.cartella() + QStringLiteral("/uscita/");
  f.Arrays.Parametri_Form[4] = uscita;
  f.dstampa(1).setValue(true);
  // The school of the installation: fields 1 and 2 of the file are cut from its entry.
  ASSERT_FALSE(f.Scuola_Sel.list(f.Scuola_Sel.listIndex()).isEmpty());
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(2);
  f.St_Totali.setValue(1);
  f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
  f.CmdOk.click();
  const QStringList stampa = righe(pagineVideo());
  QFile file(uscita + QStringLiteral("XML/c_modm.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray byte = file.readAll();
  EXPECT_FALSE(QFile::exists(uscita + QStringLiteral("XML/c_modm.txt.tmp")));
  EXPECT_EQ(byte.count("\n"), byte.count("\r\n"));
  const QStringList linee = QString::fromLatin1(byte).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_FALSE(linee.isEmpty());
  confrontaOro(QStringLiteral("modello_m"), QStringLiteral("c_modm.txt"), linee);
  std::array<double, 6> somme{};
  for (const QString& l : linee) {
    // Twelve fields, each closed by its separator, hence twelve separators and not eleven.
    EXPECT_EQ(l.count(QLatin1Char('|')), 12) << l.toStdString();
    const QStringList c = l.split(QLatin1Char('|'));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0[1-4]$")).match(c.value(5)).hasMatch()) << l.toStdString();
    for (int k = 0; k < 6; ++k) somme[std::size_t(k)] += c.value(6 + k).toDouble();
  }
  // The totals line of the prospect carries the same sums.
  const QStringList totali = stampa.filter(QStringLiteral("T O T A L I"));
  ASSERT_EQ(totali.size(), 1);
  const QStringList celle = totali[0].split(QLatin1Char('|'));
  const auto numero = [](QString cella) {
    // The dots must go before the comma is turned into one: "1.234,50" becomes "1234,50" and then
    // 1234.50. The other way round the decimal point would be removed too, giving 123450.
    return cella.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  };
  EXPECT_DOUBLE_EQ(numero(celle.value(2)), somme[0]);
  // The prospect shows two decimals, so the sums are compared within half a cent.
  for (int k = 1; k < 6; ++k) EXPECT_NEAR(numero(celle.value(2 + k)), somme[std::size_t(k)], 0.005) << k;
  confrontaOro(QStringLiteral("modello_m"), QStringLiteral("prospetto.txt"), stampa);
}

}  // namespace prova_liquidazioni
