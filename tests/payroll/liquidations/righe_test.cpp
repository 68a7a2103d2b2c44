/*
 * Tests the builders behind the liquidation printout one at a time, without running a whole print:
 * body lines, column titles, page headings, the F24 numbering of regions and municipalities, and
 * the description lookups. Most cases write rows to the demo database, load the pay summary into
 * Stato.Gen and call one function on the open window. Column choices travel as strings of
 * two-digit codes in Campi_In_Stampa, and results come back in the output arguments and in the
 * window's Stato.
 */
#include "prova_liquidazioni.h"

#include "output/memo_letture.h"
#include "payroll/liquidations/letture_liquidazioni.h"

namespace prova_liquidazioni {

// Helpers that keep one summary and one employee record under the test's own id. Call riepilogo
// before suGen, which fails when the summary is not there.
class RigheLiquidazioni : public ProvaLiquidazioni {
 protected:
  // One pay summary of its own (employee "005001"), as the loop puts it in Gen.
  void riepilogo(const QString& colonne, const QVariantList& valori) {
    // Clearing the previous row first leaves exactly one summary for suGen to load, however many
    // cases a test runs through.
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '005001'"));
    QString segnaposti;
    // One placeholder per value, so three values give ", ?, ?, ?". The names in colonne must match
    // valori in number and order. With both empty, only the five key columns are written, which is
    // how the Null cases are made.
    for (int i = 0; i < valori.size(); ++i) segnaposti += QStringLiteral(", ?");
    esegui(
        QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                       "fs_rst_strl_id") +
            (colonne.isEmpty() ? QString() : QStringLiteral(", ") + colonne) +
            QStringLiteral(") VALUES ('005001', '2024', '03', 'XXXX000000', '0001'") + segnaposti +
            QStringLiteral(")"),
        valori);
  }
  // Repeat this after each change to the summary, so that Gen is queried again.
  void suGen(QVSTEXLI& f) {
    f.Stato.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '005001'"));
    ASSERT_FALSE(f.Stato.Gen.eof());
  }
  // Replaces the employee, so it can be called repeatedly with one id. An omitted comune is an
  // invalid QVariant and is stored as NULL. The tax code is fixed and has spaces around it, which
  // lets the lookup test see them trimmed.
  void dipendente(const QString& id, const QString& cognome, const QString& nome, const QString& docAta,
                  const QVariant& estraneo, const QVariant& comune = {}) {
    esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
    esegui(
        QStringLiteral(
            "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata, fs_dip_estr_amm, "
            "fs_dip_com_fis, fs_dip_cod_fisc) VALUES (?, ?, ?, ?, ?, ?, ' RSSMRA ')"),
        {id, cognome, nome, docAta, estraneo, comune});
  }
};

// The general builder: a field per code, each followed by the separator, with the Null rules.
TEST_F(RigheLiquidazioni, CampiDellaParteGenerale) {
  QVSTEXLI& f = apri();
  f.dstampa(1).setValue(true);
  // Each case prints a single code. A Null counts as zero in a sum: 100, Null and 50 give 150,00.
  // The rate is not a sum: of 0, 23 and 27 the first above zero, 23, is printed. An amount too
  // wide for its ten characters becomes ten asterisks.
  const struct {
    const char* caso;
    const char* colonne;
    QVariantList valori;
    const char* codice;
    const char* atteso;
  } casi[] = {
      {"aliquota: la prima sopra zero",
       "fdc_rst_p_irp_s, fdc_rst_p_irp_x, fdc_rst_p_irp_m",
       {0, 23, 27},
       "18",
       "23,00"},
      {"nessuna aliquota", "fdc_rst_p_irp_s", {0}, "18", " 0,00"},
      {"imponibile lordo con un Null",
       "fdc_rst_il_ir_s, fdc_rst_il_ir_x, fdc_rst_il_ir_m",
       {100, QVariant(), 50},
       "15",
       "    150,00"},
      {"imposta netta con un Null",
       "fdc_rst_n_irp_s, fdc_rst_n_irp_x, fdc_rst_n_irp_m",
       {80.5, QVariant(), 19.5},
       "21",
       "    100,00"},
      {"imposta netta tutta Null", "", {}, "21", "      0,00"},
      {"arrotondamento Null", "", {}, "22", " 0,00"},
      {"nota Null", "", {}, "27", "                              "},
      {"mese", "", {}, "29", "MARZO   "},
      {"importo troppo largo", "fdc_rst_lordo", {123456789.0}, "13", "**********"},
      {"colonna libera", "", {}, "31", "          "},
      {"nessuna colonna", "", {}, "39", ""},
      {"progressivo", "", {}, "00", "   7"},
      {"chiuso", "fi_rst_chiuso_rap", {1}, "12", "Si"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    riepilogo(QString::fromLatin1(c.colonne), c.valori);
    suGen(f);
    // Code "00" prints this counter right-aligned in four characters, hence "   7".
    f.Stato.PrRiga = 7;
    f.Arrays.Campi_In_Stampa[0] = QString::fromLatin1(c.codice);
    QString riga;
    QString riga2;
    f.RigaDiStampa_da_Generale(riga, riga2);
    // Code "39" yields nothing at all, not even a separator, while the free column "31" still
    // prints ten blanks and its separator.
    EXPECT_EQ(riga, QString::fromUtf8(c.atteso) +
                        (QLatin1String(c.codice) == QLatin1String("39") ? QString() : f.Br));
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RigheLiquidazioni, TotaliERigaDelTipoDiCompenso) {
  QVSTEXLI& f = apri();
  riepilogo(QStringLiteral("fdc_rst_lordo, fdc_rst_netto, fdc_rst_n_irp_s"), {1000, 800, 150});
  dipendente(QStringLiteral("005001"), QStringLiteral(" Rossi "), QStringLiteral(" Mario"),
             QStringLiteral("D"), QStringLiteral("N"));
  suGen(f);
  f.Stato.PrRiga = 1;
  f.Stato.Des_Liq_Sidi = QStringLiteral("STIPENDIO");
  // Read in pairs: 00 the counter, 01 the name, 13 the gross, 23 the net and 21 the tax, in the
  // order they are printed.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0001132321");
  QString riga;
  QString riga2;
  f.RigaDiStampa_da_Generale(riga, riga2);
  EXPECT_EQ(riga, QStringLiteral("   1|Rossi Mario                   |  1.000,00|    800,00|    150,00|"));
  QString struttura;
  payroll::liquidations::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("0001"), struttura);
  // Adding thirty spaces and then cutting to thirty pads a short description and truncates a long
  // one. The last cell is 32 wide because it spans the three amount columns and the two separators
  // between them: 10 + 1 + 10 + 1 + 10.
  EXPECT_EQ(riga2, QStringLiteral("    |") + (struttura + QString(30, QLatin1Char(' '))).left(30) +
                       QStringLiteral("|STIPENDIO                       |"));
  // The totals are indexed by column code, so 13 holds the gross and 21 the tax.
  EXPECT_EQ(f.Stato.Totali_Generale[13], 1000);
  EXPECT_EQ(f.Stato.Totali_Generale[21], 150);
}

// The column titles: each title padded or cut to its width, the separator after it.
TEST_F(RigheLiquidazioni, TitoliDelleColonne) {
  QVSTEXLI& f = apri();
  f.dstampa(1).setValue(true);
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Video;
  // Eight codes but seven titles: 39 adds none, 31 gives the blank one, and 02 takes its width of
  // ten from the length set on the next line.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0001132321393102");
  f.Arrays.Lunghezze.Lunghezze_Area_1[2] = 10;
  f.Arrays.Campi_In_Stampa[3] = QStringLiteral("00");
  f.Arrays.Campi_In_Stampa[4] = QStringLiteral("01");
  f.Arrays.Campi_In_Stampa[5] = QStringLiteral("102425");
  f.PreparaIntestazione();
  const output::Righe_Intestazione& r = f.Stato.Righe_Intestazione;
  EXPECT_TRUE(
      r[6].startsWith(QStringLiteral("Prog|Cognome e Nome                |Lordo     |Netto Pag.|Imposta N.|"
                                     "          |Gruppo di |Voce Retributiva    |Ore  |Stipendio |")));
  EXPECT_EQ(r[6].size(), 132);
  EXPECT_TRUE(r[5].startsWith(QStringLiteral("----|------------------------------|")));
  EXPECT_EQ(r[7], QString());
  EXPECT_EQ(f.Stato.Totale_Tfr_Da_Voci, 1);
  EXPECT_EQ(f.Stato.Solo_Servizio_Utile, 1);
  EXPECT_EQ(f.Stato.Solo_Scuole_Istituto, 1);
  EXPECT_TRUE(r[4].startsWith(QStringLiteral("Export Liquidazioni. Anno: ")));
  EXPECT_TRUE(r[4].endsWith(QStringLiteral(" Tipo Personale: Tutti")));
  // The zeros hold the place of the page number, which StampaIntestazione writes when a page is
  // headed.
  EXPECT_TRUE(r[2].endsWith(QStringLiteral("Foglio n. 0000 ===")));
  EXPECT_EQ(r[1], QString(132, QLatin1Char('=')));
  // On the printer the lines begin with the separator.
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Stampante;
  f.Arrays.Campi_In_Stampa[3].clear();
  f.Arrays.Campi_In_Stampa[4].clear();
  f.Arrays.Campi_In_Stampa[5].clear();
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("00");
  f.PreparaIntestazione();
  EXPECT_TRUE(r[6].startsWith(QStringLiteral("|Prog|")));
  // None of the earlier codes is left at the second call, so the flag must return to 0 and not
  // keep the 1 of the first.
  EXPECT_EQ(f.Stato.Totale_Tfr_Da_Voci, 0);
}

// The page engine: 66 lines, no margins and seven heading lines leave 55 body lines.
TEST_F(RigheLiquidazioni, PaginaEdIntestazione) {
  QVSTEXLI& f = apri();
  output::Stato_Dispositivo& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_Video;
  int risposta = 0;
  ASSERT_EQ(output::Init_Dispositivo(ambiente(), 132, risposta), 0);
  // Page length and margins are set after Init_Dispositivo, so the line count below rests on these
  // values and not on whatever the initialisation chose.
  d.Righe_Pagina = 66;
  d.Margini = {0, 0};
  output::Righe_Intestazione& r = f.Stato.Righe_Intestazione;
  for (std::size_t i = 1; i <= 7; ++i) r[i] = QStringLiteral("riga %1").arg(i);
  r[2] = QStringLiteral("=== SCUOLA Foglio n. 0000 ===");
  // The counter is raised before printing, so 11 gives sheet 0012.
  f.Stato.npag = 11;
  f.StampaIntestazione(r);
  EXPECT_EQ(f.Stato.Cr, 55);
  EXPECT_EQ(r[2], QStringLiteral("=== SCUOLA Foglio n. 0012 ==="));
  f.Stato.npag = 9999;
  f.StampaIntestazione(r);
  // After 9999 the four-digit field shows 0000. The heading still held 0012 from the call before,
  // so the number is replaced in place whatever digits stand there.
  EXPECT_EQ(r[2], QStringLiteral("=== SCUOLA Foglio n. 0000 ==="));
  output::Chiudi_Disp_Stampa(ambiente(), f.Br);
  // Called only to close the preview; the pages are not examined.
  pagineVideo();
}

TEST_F(RigheLiquidazioni, RegioniEComuniDelRiepilogoF24) {
  QVSTEXLI& f = apri();
  // Municipalities Z000 to Z021 share twelve regions through i % 12, so Z012 falls in region 00
  // again, as Z000 does.
  for (int i = 0; i < 22; ++i)
    esegui(QStringLiteral(
               "INSERT INTO tb_usr_comuni_Sidi (COD_COM, Des_Com, COD_REG, DES_REG) VALUES (?, ?, ?, ?)"),
           {QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("COMUNE %1").arg(i),
            QStringLiteral("%1").arg(i % 12, 2, 10, QLatin1Char('0')),
            QStringLiteral("REGIONE %1").arg(i % 12)});
  riepilogo(QString(), {});
  const auto cerca = [&](const QVariant& comune, int& regione, int& municipio) {
    dipendente(QStringLiteral("005001"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"),
               QStringLiteral("D"), QStringLiteral("N"), comune);
    // The employee has just been rewritten under the same id, so remembered readings are emptied
    // first; otherwise an earlier municipality could answer for the new one.
    output::memo_letture(ambiente()).svuota();
    suGen(f);
    payroll::liquidations::Cerca_Id_Regione(f, regione);
    payroll::liquidations::Cerca_Id_comune(f, municipio);
  };
  int regione = 0;
  int municipio = 0;
  QList<int> regioni;
  for (const char* c : {"Z000", "Z000", "Z001", "Z000"}) {
    cerca(QString::fromLatin1(c), regione, municipio);
    regioni << regione;
  }
  // Numbers start at 1 and follow the order of first appearance: Z000 gets 1, Z001 gets 2, and a
  // region seen again keeps its number.
  EXPECT_EQ(regioni, QList<int>({1, 1, 2, 1}));
  for (int i = 2; i < 21; ++i)
    cerca(QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0')), regione, municipio);
  // Z000 to Z020 have been looked up, 21 different municipalities. They cover all twelve regions,
  // since those from Z012 on repeat earlier ones.
  EXPECT_EQ(municipio, 21);
  EXPECT_EQ(f.Stato.Regioni_F24.size(), 12);
  // The lists count from 0 while the returned numbers count from 1, so index 10 is the eleventh
  // region met.
  EXPECT_EQ(f.Stato.Regioni_F24.at(10), QStringLiteral("10-REGIONE 10"));
  EXPECT_EQ(f.Stato.Comuni_F24.at(20), QStringLiteral("Z020-COMUNE 20"));
  // No municipality: 0 without a word; one unknown to the table: 0 and the warning.
  cerca(QVariant(), regione, municipio);
  EXPECT_EQ(regione, 0);
  EXPECT_TRUE(host().messages().empty());
  // One answer for each of the two lookups that cerca makes on the same unknown code.
  host().answerMessage(mb::Ok);
  host().answerMessage(mb::Ok);
  cerca(QStringLiteral("Q999"), regione, municipio);
  EXPECT_EQ(regione, 0);
  EXPECT_EQ(municipio, 0);
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("Attenzione il codice <Q999> indicato sul dipendente <ROSSI> non esiste "
                           "nella tabella dei Comuni"));
}

TEST_F(RigheLiquidazioni, LettureDelleDescrizioni) {
  using namespace payroll::liquidations;
  dipendente(QStringLiteral("005001"), QStringLiteral(" Rossi "), QStringLiteral(" Mario "),
             QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("H501"));
  // The last argument selects the field. Type 0 joins surname and name, each trimmed, and the
  // unknown type 9 gives an empty text.
  const struct {
    int tipo;
    const char* atteso;
  } casi[] = {{0, "Rossi Mario"}, {1, "RSSMRA"}, {2, "D"}, {3, "S"}, {4, "H501"}, {9, ""}};
  for (const auto& c : casi) {
    // Starting from a non-empty text shows that the lookup really overwrites it, also when the
    // result is empty.
    QString testo = QStringLiteral("prima");
    Leggi_Id_Dipendente(ambiente(), QStringLiteral("005001"), testo, c.tipo);
    EXPECT_EQ(testo, QString::fromLatin1(c.atteso)) << c.tipo;
  }
  EXPECT_TRUE(host().messages().empty());
  // A missing employee: the message, and an empty text.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Dipendente"));
  QString testo = QStringLiteral("prima");
  Leggi_Id_Dipendente(ambiente(), QStringLiteral("NESSUNO"), testo, 0);
  EXPECT_TRUE(testo.isEmpty());
  // A missing group: the message, and the text as it was; a missing structure: empty, no word.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Gruppo_Liq"));
  testo = QStringLiteral("prima");
  Leggi_Id_Gruppo_Liq(ambiente(), QStringLiteral("NESSUN"), testo);
  EXPECT_EQ(testo, QStringLiteral("prima"));
  // The text still holds "prima" here, so finding it empty proves that this lookup cleared it.
  Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("ZZZZ"), testo);
  EXPECT_TRUE(testo.isEmpty());
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_liq (fs_liq_id, fs_liq_des, fs_liq_tip_liq) VALUES ('LQ1', 'STIPENDIO', 'F')"));
  // Here 0 asks for the description and 1 for the liquidation's type; the absence lookup below
  // uses 0 and 1 for description and percentage.
  Leggi_Id_Liquidazione(ambiente(), QStringLiteral("LQ1"), 0, testo);
  EXPECT_EQ(testo, QStringLiteral("STIPENDIO"));
  Leggi_Id_Liquidazione(ambiente(), QStringLiteral("LQ1"), 1, testo);
  EXPECT_EQ(testo, QStringLiteral("F"));
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_ass (fs_ass_id, fs_ass_des, fdc_ass_perc) VALUES ('AQ1', 'MALATTIA', 50)"));
  Leggi_Id_Assenza(ambiente(), QStringLiteral("AQ1"), 0, testo);
  EXPECT_EQ(testo, QStringLiteral("MALATTIA"));
  Leggi_Id_Assenza(ambiente(), QStringLiteral("AQ1"), 1, testo);
  EXPECT_EQ(testo, QStringLiteral("50"));
  esegui(QStringLiteral("INSERT INTO tb_cnl_cod_qual (fs_qual_id, fs_qual_desc) VALUES ('Q1', ' DOCENTE ')"));
  Leggi_Id_Qual_Retrib(ambiente(), QStringLiteral("Q1"), testo);
  // The code, a dash and the description exactly as stored: its spaces stay, unlike those of the
  // employee's names.
  EXPECT_EQ(testo, QStringLiteral("Q1- DOCENTE "));
}

}  // namespace prova_liquidazioni
