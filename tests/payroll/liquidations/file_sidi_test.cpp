#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "payroll/liquidations/trascodifica_sidi.h"
#include "output/scelta_campi.h"
#include "platform/text/codec.h"
#include "prova_liquidazioni.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cmath>
#include <map>

namespace prova_liquidazioni {

using payroll::liquidations::Importo_Xml_Sidi;

TEST(ImportoXmlSidi, CentesimiSenzaSeparatore) {
  const std::pair<const char*, const char*> casi[] = {
      {"-1234.5", "123450"}, {"0.07", "007"}, {"0.5", "050"}, {"", ""},        {"0", ""},
      {"0.00", ""},          {"1.234,56", "123456"},         {"-20", "2000"}, {"abc", ""},
  };
  for (const auto& [importo, atteso] : casi)
    EXPECT_EQ(Importo_Xml_Sidi(QString::fromLatin1(importo)), QString::fromLatin1(atteso)) << importo;
}

// A small vocabulary of its own, so that the golden files do not follow the shipped names.
inline const char kVocabolarioProva[] =
    "[TABELLA ELEMENTI EXPORT LIQUIDAZIONI]\r\n"
    "001=?xml version=\"1.0\" encoding=\"ISO-8859-1\"?\r\n"
    "002=Flusso\r\n003=Testa\r\n004=Codice\r\n005=Versione\r\n006=Data\r\n007=Anno\r\n008=Mese\r\n"
    "009=Scuola\r\n010=Elenco\r\n011=Voce\r\n012=CF\r\n013=Tipo\r\n014=Cat\r\n015=Pagante\r\n016=TipoLiq\r\n"
    "017=CodVoce\r\n018=Importo\r\n"
    "[TABELLA ELEMENTI PRE1996]\r\n"
    "001=?xml version=\"1.0\" encoding=\"ISO-8859-1\"?\r\n"
    "002=Spt\r\n003=Dip\r\n004=CF\r\n";

class FileSidi : public ProvaLiquidazioni {
 protected:
  void SetUp() override {
    ProvaLiquidazioni::SetUp();
    QFile file(fileElementi());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kVocabolarioProva);
    file.close();
    uscita = prova.cartella() + QStringLiteral("/uscita/");
    // Every settlement code is type 3; every amount of the general section has its SIDI code.
    esegui(QStringLiteral("DELETE FROM tb_sti_trasc_liq"));
    for (platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral("SELECT fs_liq_id FROM tb_sti_liq"));
         !rs.eof(); rs.moveNext())
      esegui(QStringLiteral("INSERT INTO tb_sti_trasc_liq (FS_LIQ_ID_VOV, PRG_TPO_LIQ_SID) VALUES (?, '3')"),
             {rs.text(QStringLiteral("fs_liq_id"))});
    esegui(QStringLiteral("DELETE FROM tb_sti_trasc_rit"));
    for (const auto& [gruppo, codice, sidi] :
         {std::tuple{"LD", "0000", "L1"}, std::tuple{"NT", "0000", "N1"}, std::tuple{"ER", "0004", "E4"},
          std::tuple{"SI", "0000", "S1"}})
      esegui(QStringLiteral("INSERT INTO tb_sti_trasc_rit (FS_RIT_TPO_VOV, FS_RIT_ID_VOV, Prg_Rit_Sid) VALUES (?, ?, ?)"),
             {QString::fromLatin1(gruppo), QString::fromLatin1(codice), QString::fromLatin1(sidi)});
    // And both shares of every withholding.
    for (platform::db::Recordset rs = ambiente().connessione().query(
             QStringLiteral("SELECT fs_des_rit_id, fs_des_rit_Tip FROM tb_sti_des_rit"));
         !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_des_rit_id"));
      const QStringList gruppi = rs.text(QStringLiteral("fs_des_rit_Tip")) == QLatin1String("1")
                                     ? QStringList{QStringLiteral("ER")}
                                     : QStringList{QStringLiteral("RD"), QStringLiteral("RI")};
      for (const QString& gruppo : gruppi)
        esegui(QStringLiteral("INSERT INTO tb_sti_trasc_rit (FS_RIT_TPO_VOV, FS_RIT_ID_VOV, Prg_Rit_Sid) VALUES (?, ?, ?)"),
               {gruppo, id, gruppo + id});
    }
    esegui(QStringLiteral("DELETE FROM tb_sti_reg_ced"));
    // A settlement behind every pay summary of March.
    const QString liquidazione =
        ambiente().connessione().query(QStringLiteral("SELECT MIN(fs_liq_id) FROM tb_sti_liq")).value(0).toString();
    int id = 800000;
    for (platform::db::Recordset rs = ambiente().connessione().query(
             QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_mese = '03'"));
         !rs.eof(); rs.moveNext())
      esegui(QStringLiteral("INSERT INTO tb_sti_rsp_mas (fi_rsp_id, fs_rsp_dip_id, fs_rsp_anno, fs_rsp_mese, "
                            "fs_rsp_istl_id, fs_rsp_strl_id, fs_rsp_liq_id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {++id, rs.value(QStringLiteral("fs_rst_dip_id")), rs.value(QStringLiteral("fs_rst_anno")),
              rs.value(QStringLiteral("fs_rst_mese")), rs.value(QStringLiteral("fs_rst_istl_id")),
              rs.value(QStringLiteral("fs_rst_strl_id")), liquidazione});
  }

  // Mode "X" on March for a few employees, to the preview, files under `uscita`.
  QVSTEXLI& marzo(Estensioni_QVSTEXLI estensioni = payroll::liquidations::Estensioni_Predefinite()) {
    QVSTEXLI& f = apri(QStringLiteral("X"), std::move(estensioni));
    f.Arrays.Parametri_Form[4] = uscita;
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(2);
    f.Sposta_Su_Mese.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("ROSSI"));
    f.Cod_Fi.setText(QStringLiteral("ROSSINI"));
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    f.Simulazione.setValue(0);
    f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
    return f;
  }

  QString nomeAtteso(const QVSTEXLI& f, int progressivo) const {
    return QStringLiteral("BL_") + f.Stato.Cod_Mec_Istituto + QLatin1Char('_') + f.Anno_Sel.text() +
           QStringLiteral("03_") + QString::number(progressivo).rightJustified(3, QLatin1Char('0')) +
           QStringLiteral(".xml");
  }

  static QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

  QStringList registro() {
    QStringList righe;
    for (platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
             "SELECT * FROM tb_sti_reg_ced ORDER BY fs_ced_cod_flusso, fs_ced_anno, fs_ced_mese, fi_ced_prog"));
         !rs.eof(); rs.moveNext())
      righe << QStringList{rs.text(QStringLiteral("fs_ced_cod_flusso")), rs.text(QStringLiteral("fs_ced_cod_mec")),
                           rs.text(QStringLiteral("fs_ced_anno")),       rs.text(QStringLiteral("fs_ced_mese")),
                           rs.text(QStringLiteral("fi_ced_prog")),       rs.text(QStringLiteral("fs_ced_nom_file")),
                           rs.text(QStringLiteral("fd_ced_data_prod"))}
                   .join(QLatin1Char('|'));
    return righe;
  }

  QString uscita;
};

TEST_F(FileSidi, FileDelMeseERegistro) {
  QVSTEXLI& f = marzo();
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA.E' stato creato il file <"));
  f.CmdOk.click();
  pagineVideo();
  const QString nome = nomeAtteso(f, 1);
  const QString percorso = uscita + QStringLiteral("XML/") + nome;
  const QByteArray byte = leggi(percorso);
  ASSERT_FALSE(byte.isEmpty()) << percorso.toStdString();
  EXPECT_FALSE(QFile::exists(percorso + QStringLiteral(".tmp")));
  // Every line ends CR LF; no bare LF.
  EXPECT_TRUE(byte.endsWith("\r\n"));
  EXPECT_EQ(byte.count("\n"), byte.count("\r\n"));
  const QStringList righe = QString::fromLatin1(byte).split(QStringLiteral("\r\n"));
  confrontaOro(QStringLiteral("sidi_bl"), QStringLiteral("marzo.xml"), righe);
  EXPECT_EQ(righe.value(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
  EXPECT_EQ(righe.value(7), QStringLiteral("    <Mese>03</Mese>"));
  // One block of nine lines per amount, header of eleven and two closing lines.
  EXPECT_EQ((righe.size() - 1 - 11 - 2) % 9, 0);
  EXPECT_TRUE(righe.contains(QStringLiteral("      <TipoLiq>3</TipoLiq>")));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, QStringLiteral("ESPORTAZIONE COMPLETATA.E' stato creato il file <") +
                                           QDir::toNativeSeparators(percorso) + QLatin1Char('>'));
  EXPECT_EQ(registro(), QStringList({QStringLiteral("BL|") + f.Stato.Cod_Mec_Istituto + QLatin1Char('|') +
                                     f.Anno_Sel.text() + QStringLiteral("|03|1|") + nome.left(nome.size() - 4) +
                                     QStringLiteral("|2024-03-05")}));
  // The next run proposes the next number.
  f.Prepara_Nome_file();
  EXPECT_EQ(f.File_XML.text(), nomeAtteso(f, 2));
}

// Rows 1, 2 and 5 give file 006; with Simulazione the file is written and nothing registered.
TEST_F(FileSidi, ProgressivoESimulazione) {
  QVSTEXLI& f = marzo();
  for (const int p : {1, 2, 5})
    esegui(QStringLiteral("INSERT INTO tb_sti_reg_ced (fs_ced_cod_flusso, fs_ced_cod_mec, fs_ced_anno, "
                          "fs_ced_mese, fi_ced_prog) VALUES ('BL', ?, ?, '03', ?)"),
           {f.Stato.Cod_Mec_Istituto, f.Anno_Sel.text(), p});
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA"));
  f.CmdOk.click();
  pagineVideo();
  EXPECT_TRUE(QFile::exists(uscita + QStringLiteral("XML/") + nomeAtteso(f, 6)));
  EXPECT_EQ(registro().size(), 4);
  EXPECT_TRUE(registro().last().contains(QStringLiteral("|03|6|")));

  QVSTEXLI& g = marzo();
  g.Prepara_Nome_file();
  EXPECT_EQ(g.File_XML.text(), nomeAtteso(g, 7));
  g.Simulazione.setValue(1);
  const std::size_t messaggi = host().messages().size();
  g.CmdOk.click();
  pagineVideo();
  EXPECT_TRUE(QFile::exists(uscita + QStringLiteral("XML/") + nomeAtteso(g, 7)));
  EXPECT_EQ(registro().size(), 4);
  EXPECT_EQ(host().messages().size(), messaggi);
  g.Simulazione.setValue(0);
  g.Prepara_Nome_file();
  EXPECT_EQ(g.File_XML.text(), nomeAtteso(g, 7));
}

// A row registered by another workstation after the proposal: the file and its row take the next
// number; the contents are the same.
TEST_F(FileSidi, NumeroPresoNelFrattempo) {
  Estensioni_QVSTEXLI e = payroll::liquidations::Estensioni_Predefinite();
  const auto scrivi = e.File_Sidi;
  bool inserita = false;
  e.File_Sidi = [&](QVSTEXLI& f, int tipo, const QString& d, const QString& c, const QString& i) {
    if (tipo == 3 && !inserita) {
      inserita = true;
      platform::db::Connessione altra;
      altra.open({.backend = platform::db::Backend::Sqlite, .sqliteFile = prova.fileDatabase()});
      altra.execute(QStringLiteral("INSERT INTO tb_sti_reg_ced (fs_ced_cod_flusso, fs_ced_cod_mec, fs_ced_anno, "
                                   "fs_ced_mese, fi_ced_prog, fs_ced_nom_file) VALUES ('BL', ?, ?, '03', 1, 'altro')"),
                    {f.Stato.Cod_Mec_Istituto, f.Anno_Sel.text()});
    }
    return scrivi(f, tipo, d, c, i);
  };
  QVSTEXLI& f = marzo(e);
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA"));
  f.CmdOk.click();
  pagineVideo();
  EXPECT_TRUE(inserita);
  EXPECT_FALSE(QFile::exists(uscita + QStringLiteral("XML/") + nomeAtteso(f, 1)));
  EXPECT_TRUE(QFile::exists(uscita + QStringLiteral("XML/") + nomeAtteso(f, 2)));
  EXPECT_EQ(f.File_XML.text(), nomeAtteso(f, 2));
  const QStringList r = registro();
  ASSERT_EQ(r.size(), 2);
  EXPECT_TRUE(r[1].contains(QStringLiteral("|03|2|") + nomeAtteso(f, 2).chopped(4) + QLatin1Char('|')));
}

// A failing insert: no row, no file under the name, no temporary file, the failure told and no
// completion message.
TEST_F(FileSidi, InserimentoRifiutato) {
  QVSTEXLI& f = marzo();
  QSqlQuery q(ambiente().connessione().database());
  ASSERT_TRUE(q.exec(QStringLiteral(
      "CREATE TRIGGER rifiuta_registro BEFORE INSERT ON tb_sti_reg_ced BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")));
  host().answerMessage(mb::Ok, QStringLiteral("Scrive_Ultimo_Invio_Sidi"));
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE NON COMPLETATA. Il file <"));
  f.CmdOk.click();
  pagineVideo();
  const QString percorso = uscita + QStringLiteral("XML/") + nomeAtteso(f, 1);
  EXPECT_FALSE(QFile::exists(percorso));
  EXPECT_FALSE(QFile::exists(percorso + QStringLiteral(".tmp")));
  EXPECT_TRUE(registro().isEmpty());
  for (const auto& m : host().messages()) EXPECT_FALSE(m.text.startsWith(QStringLiteral("ESPORTAZIONE COMPLETATA")));
}

// "Annulla" at a disk fault: the earlier file untouched, no row.
TEST_F(FileSidi, AnnullaAlGuastoDelDisco) {
  QVSTEXLI& f = marzo();
  const QString cartella = uscita + QStringLiteral("XML/");
  QDir().mkpath(cartella);
  const QString percorso = cartella + nomeAtteso(f, 1);
  {
    QFile prima(percorso);
    ASSERT_TRUE(prima.open(QIODevice::WriteOnly));
    prima.write("prima\r\n");
  }
  // The temporary file cannot be made: its name leads into a folder that does not exist.
  ASSERT_TRUE(QFile::link(prova.cartella() + QStringLiteral("/manca/x"), percorso + QStringLiteral(".tmp")));
  host().answerMessage(mb::Cancel, QStringLiteral("Il disco è protetto da scrittura"));
  f.CmdOk.click();
  pagineVideo();
  EXPECT_EQ(leggi(percorso), QByteArray("prima\r\n"));
  EXPECT_FALSE(QFileInfo(percorso + QStringLiteral(".tmp")).isSymLink());
  EXPECT_TRUE(registro().isEmpty());
  for (const auto& m : host().messages()) EXPECT_FALSE(m.text.startsWith(QStringLiteral("ESPORTAZIONE")));
}

// With the shipped vocabulary the file is well formed: root, header with its six elements, the
// list, and each block with its seven elements; the blocks are those of the non-zero amounts of the
// summaries taken (gross, net paid, net tax of each).
TEST_F(FileSidi, VocabolarioInstallato) {
  QFile::remove(fileElementi());
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"), fileElementi()));
  QVSTEXLI& f = marzo();
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("0001132321");
  f.Arrays.Campi_In_Stampa[1].clear();
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA"));
  f.CmdOk.click();
  pagineVideo();
  const QString percorso = uscita + QStringLiteral("XML/") + nomeAtteso(f, 1);
  QProcess lint;
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), percorso});
  ASSERT_TRUE(lint.waitForFinished(60000));
  EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
  // The blocks recomputed from the summaries the run took (those of the ROSSI employees in March).
  qint64 attesi = 0;
  for (platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
           "SELECT m.* FROM tb_sti_rst_mas m JOIN tb_cnl_dip d ON d.fs_dip_id = m.fs_rst_dip_id WHERE "
           "m.fs_rst_mese = '03' AND m.fs_rst_anno = ? AND UPPER(TRIM(d.fs_dip_cogn)) LIKE 'ROSSI%'"),
           {f.Anno_Sel.text()});
       !rs.eof(); rs.moveNext()) {
    const auto importo = [&rs](const char* c) { return rs.value(QString::fromLatin1(c)).toDouble(); };
    attesi += importo("fdc_rst_lordo") != 0;
    attesi += importo("fdc_rst_netto") != 0;
    attesi += importo("fdc_rst_n_irp_s") + importo("fdc_rst_n_irp_x") + importo("fdc_rst_n_irp_m") != 0;
  }
  ASSERT_GT(attesi, 0);
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("count(//*)"), percorso});
  ASSERT_TRUE(lint.waitForFinished(60000));
  EXPECT_EQ(lint.readAllStandardOutput().trimmed().toLongLong(), 9 + 8 * attesi);
}

// The shipped vocabulary names every code of the two liquidation sections, 001 being the
// declaration, each other name marked to be checked.
TEST(VocabolarioLiquidazioni, FileInstallato) {
  const QString file = QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt");
  const auto v = returns::monthly::Vocabolario_Emens::Leggi(file);
  const QString dichiarazione = QStringLiteral("?xml version=\"1.0\" encoding=\"ISO-8859-1\"?");
  for (const int sezione : {returns::monthly::Tabella_Liquidazioni, returns::monthly::Tabella_Pre1996}) {
    EXPECT_EQ(v.Nome(sezione, QStringLiteral("001")), dichiarazione);
    const int ultimo = sezione == returns::monthly::Tabella_Liquidazioni ? 18 : 29;
    for (int k = 2; k <= ultimo; ++k) {
      const QString codice = QString::number(k).rightJustified(3, QLatin1Char('0'));
      if (sezione == returns::monthly::Tabella_Pre1996 && k == 5) {
        EXPECT_TRUE(v.Nome(sezione, codice).isEmpty());
        continue;
      }
      EXPECT_FALSE(v.Nome(sezione, codice).isEmpty()) << sezione << ' ' << k;
    }
  }
  EXPECT_EQ(v.Nome(returns::monthly::Tabella_Liquidazioni, QStringLiteral("018")), QStringLiteral("Importo"));
  EXPECT_EQ(v.Nome(returns::monthly::Tabella_Pre1996, QStringLiteral("029")), QStringLiteral("Lordo"));
  // The sections of the returns are as they were.
  EXPECT_EQ(v.Nome(returns::monthly::Tabella_Emens, QStringLiteral("053")), QStringLiteral("DenunceRetributiveMensili"));
  QFile testo(file);
  ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
  const QString tutto = QString::fromLatin1(testo.readAll());
  const qsizetype inizio = tutto.indexOf(QStringLiteral("[TABELLA ELEMENTI EXPORT LIQUIDAZIONI]"));
  ASSERT_GE(inizio, 0);
  // 17 + 27 names, each after its "; da verificare".
  EXPECT_EQ(tutto.mid(inizio).count(QStringLiteral("; da verificare\r\n")), 17 + 27);
}

// Crea_Riga_XML: two blanks a level in mode "X", eight in mode "P", values escaped, a code
// without a name an empty line.
TEST_F(FileSidi, RigheXml) {
  QVSTEXLI& f = apri(QStringLiteral("X"), {});
  f.Stato.Vocabolario.Imposta(returns::monthly::Tabella_Liquidazioni, QStringLiteral("012"), QStringLiteral("CF"));
  QString riga;
  payroll::liquidations::Crea_Riga_XML(f, QStringLiteral("012"), 1, 3, QStringLiteral("A&B<C>"), riga);
  EXPECT_EQ(riga, QStringLiteral("      <CF>A&amp;B&lt;C&gt;</CF>"));
  payroll::liquidations::Crea_Riga_XML(f, QStringLiteral("012"), 0, 1, {}, riga);
  EXPECT_EQ(riga, QStringLiteral("  <CF>"));
  payroll::liquidations::Crea_Riga_XML(f, QStringLiteral("012"), 2, 0, {}, riga);
  EXPECT_EQ(riga, QStringLiteral("</CF>"));
  payroll::liquidations::Crea_Riga_XML(f, QStringLiteral("013"), 1, 3, QStringLiteral("x"), riga);
  EXPECT_TRUE(riga.isEmpty());
  QVSTEXLI& g = apri(QStringLiteral("P"), {});
  g.Stato.Vocabolario.Imposta(returns::monthly::Tabella_Pre1996, QStringLiteral("004"), QStringLiteral("CF"));
  payroll::liquidations::Crea_Riga_XML(g, QStringLiteral("004"), 1, 2, QStringLiteral("X"), riga);
  EXPECT_EQ(riga, QString(16, QLatin1Char(' ')) + QStringLiteral("<CF>X</CF>"));
}

// The prospect of the month on the preview: lines with their withholding columns, the totals and
// the closing block with its summaries.
TEST_F(FileSidi, ProspettoDelMese) {
  QVSTEXLI& f = marzo();
  f.St_Totali.setValue(1);
  f.Simulazione.setValue(1);
  // The withholdings of the demo have no transcoding here: their warnings are not what this test
  // looks at.
  host().answerAnyMessage([](const auto&) { return mb::Ok; });
  f.CmdOk.click();
  const QStringList stampa = righe(pagineVideo());
  confrontaOro(QStringLiteral("sidi_bl"), QStringLiteral("prospetto.txt"), stampa);
  EXPECT_FALSE(stampa.filter(QStringLiteral("TOTALE")).isEmpty());
  EXPECT_FALSE(stampa.filter(QStringLiteral("RIEPILOGO PER TIPO TRIBUTO SU F24")).isEmpty());
  EXPECT_TRUE(stampa.last().startsWith(QStringLiteral("Data di Stampa:05/03/2024")));
}

// Type 03 recoded to 05 over the three type-3 liquidations of March, moved to April: element 016
// is "5", element 008 "04", while the name and the register row keep March.
TEST_F(FileSidi, RicodificaESpostamento) {
  QVSTEXLI& f = marzo();
  f.Lista_Liq_Sidi.setListIndex(3);
  f.Lista_Liq_FI.setListIndex(5);
  ASSERT_TRUE(f.Lista_Liq_Sidi.list(3).startsWith(QStringLiteral("03")));
  f.Sposta_Su_Mese.setListIndex(3);
  host().answerMessage(mb::Yes, QStringLiteral("verranno spostate su Sidi dal mese di<MARZO> al mese di <APRILE>"));
  host().answerMessage(mb::Yes, QStringLiteral("verranno riportate su Sidi come <"));
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA"));
  host().answerMessage(mb::Ok, QStringLiteral("E' Stato variato il tipo di liquidazione a <3> Scritture"));
  f.CmdOk.click();
  const QStringList stampa = righe(pagineVideo());
  const QByteArray byte = leggi(uscita + QStringLiteral("XML/") + nomeAtteso(f, 1));
  const QStringList righe = QString::fromLatin1(byte).split(QStringLiteral("\r\n"));
  EXPECT_EQ(righe.value(7), QStringLiteral("    <Mese>04</Mese>"));
  EXPECT_TRUE(righe.filter(QStringLiteral("<TipoLiq>3</TipoLiq>")).isEmpty());
  EXPECT_FALSE(righe.filter(QStringLiteral("      <TipoLiq>5</TipoLiq>")).isEmpty());
  ASSERT_EQ(registro().size(), 1);
  EXPECT_TRUE(registro()[0].contains(QStringLiteral("|03|1|")));
  EXPECT_FALSE(stampa.filter(QStringLiteral("Le liquidazioni sopra indicate sono state spostate su Sidi dal mese di "
                                            "<MARZO> al mese di <APRILE>.")).isEmpty());
}

}  // namespace prova_liquidazioni

namespace prova_liquidazioni {

// Where every amount is transcoded, the amounts of each SIDI code in the file (element 018 in
// cents) add up to what the database holds for the summaries of the run, recomputed here from
// their rows, and to the column totals printed under the prospect.
TEST_F(FileSidi, SommeDegliImportiPerCodice) {
  QVSTEXLI& f = marzo();
  host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA"));
  f.CmdOk.click();
  const QStringList stampa = righe(pagineVideo());
  const QString testo = QString::fromLatin1(leggi(uscita + QStringLiteral("XML/") + nomeAtteso(f, 1)));
  ASSERT_FALSE(testo.isEmpty());

  // The file: each block's code and amount.
  std::map<QString, qint64> nelFile;
  static const QRegularExpression blocco(
      QStringLiteral("<CodVoce>([^<]*)</CodVoce>\\s*<Importo>([0-9]+)</Importo>"));
  for (auto it = blocco.globalMatch(testo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    nelFile[m.captured(1)] += m.captured(2).toLongLong();
  }
  ASSERT_FALSE(nelFile.empty());

  // The database: the summaries of March whose employee's surname is in the range, their general amounts and the two shares of each chosen withholding, made positive.
  std::map<QString, qint64> attesi;
  const auto aggiungi = [&attesi](const QString& codice, double importo) {
    if (importo != 0) attesi[codice] += std::llround(std::abs(importo) * 100);
  };
  std::map<QString, double> colonne;
  for (platform::db::Recordset rs = ambiente().connessione().query(
           QStringLiteral("SELECT m.* FROM tb_sti_rst_mas m JOIN tb_cnl_dip d ON d.fs_dip_id = m.fs_rst_dip_id WHERE "
                          "m.fs_rst_mese = '03' AND m.fs_rst_anno = ? AND "
                          "UPPER(TRIM(d.fs_dip_cogn)) LIKE 'ROSSI%'"),
           {f.Anno_Sel.text()});
       !rs.eof(); rs.moveNext()) {
    const auto importo = [&rs](const char* c) { return rs.value(QString::fromLatin1(c)).toDouble(); };
    const double irpef = importo("fdc_rst_n_irp_s") + importo("fdc_rst_n_irp_x") + importo("fdc_rst_n_irp_m");
    aggiungi(QStringLiteral("L1"), importo("fdc_rst_lordo"));
    aggiungi(QStringLiteral("N1"), importo("fdc_rst_netto"));
    aggiungi(QStringLiteral("E4"), irpef);
    colonne["Lordo"] += importo("fdc_rst_lordo");
    colonne["Netto"] += importo("fdc_rst_netto");
    colonne["Irpef"] += irpef;
    for (platform::db::Recordset s = ambiente().connessione().query(
             QStringLiteral("SELECT fdc_rtsi_imp FROM tb_sti_rst_sind WHERE fs_rtsi_dip_id = ? AND fs_rtsi_anno = ? "
                            "AND fs_rtsi_mese = '03' AND fs_rtsi_strl_id = ?"),
             {rs.value(QStringLiteral("fs_rst_dip_id")), f.Anno_Sel.text(), rs.value(QStringLiteral("fs_rst_strl_id"))});
         !s.eof(); s.moveNext())
      aggiungi(QStringLiteral("S1"), s.value(0).toDouble());
    for (const int p : output::Codici_Lista(f.Arrays.Campi_In_Stampa[1])) {
      const QString id = f.Lista_Ritenute[std::size_t(p)].left(4);
      platform::db::Recordset r = ambiente().connessione().query(
          QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                         "fs_rtir_mese = '03' AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? AND fs_rtir_rit_id = ?"),
          {rs.value(QStringLiteral("fs_rst_dip_id")), f.Anno_Sel.text(), rs.value(QStringLiteral("fs_rst_istl_id")),
           rs.value(QStringLiteral("fs_rst_strl_id")), id});
      if (r.eof()) continue;
      const auto v = [&r](const char* c) { return r.value(QString::fromLatin1(c)).toDouble(); };
      const bool erariale = p >= 15;
      // The layout prints the employee's share (2) and the State's (4), where the position has them.
      if (!(p == 1 || p == 2))
        aggiungi((erariale ? QStringLiteral("ER") : QStringLiteral("RD")) + id,
                 erariale ? v("fdc_rtir_rit_dip") + v("fdc_rtir_con_dip") : v("fdc_rtir_rit_dip"));
      if (!(p == 4 || p == 12 || p == 16 || p == 21))
        aggiungi((erariale ? QStringLiteral("ER") : QStringLiteral("RI")) + id, v("fdc_rtir_rit_dat"));
    }
  }
  EXPECT_EQ(nelFile, attesi);

  // The printed totals line: Lordo, Netto Pag. and Imposta N. of the general columns.
  const auto soldi = [](double valore) { return QLocale(QLocale::Italian).toString(valore, 'f', 2); };
  const qsizetype totale = stampa.indexOf(QRegularExpression(QStringLiteral(" *\\| *TOTALE\\|.*")));
  ASSERT_GE(totale, 0);
  const QStringList celle = stampa.at(totale).split(QLatin1Char('|'));
  // Prog, name, then the layout's 13 (Lordo), 23 (Netto Pag.), 21 (Imposta N.).
  EXPECT_EQ(celle.value(2).trimmed(), soldi(colonne["Lordo"]));
  EXPECT_EQ(celle.value(3).trimmed(), soldi(colonne["Netto"]));
  EXPECT_EQ(celle.value(4).trimmed(), soldi(colonne["Irpef"]));
  EXPECT_EQ(nelFile[QStringLiteral("L1")], std::llround(std::abs(colonne["Lordo"]) * 100));
}

}  // namespace prova_liquidazioni

namespace prova_liquidazioni {

// The demo's own March transcodes every amount of the default layout: the run asks nothing and
// warns of nothing, and the amounts of each SIDI code in its file (the shipped vocabulary's names)
// add up to the database's figures of the month's summaries, transcoded here with the demo's
// tables.
TEST_F(ProvaLiquidazioni, SommeDelFileSidiDelMeseDellaDemo) {
  QVSTEXLI& f = apri(QStringLiteral("X"), payroll::liquidations::Estensioni_Predefinite());
  const QString uscita = prova.cartella() + QStringLiteral("/uscita/");
  f.Arrays.Parametri_Form[4] = uscita;
  f.dstampa(1).setValue(true);
  f.Da_Mese_Sel.setListIndex(2);
  f.Sposta_Su_Mese.setListIndex(2);
  f.Simulazione.setValue(1);
  f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
  f.CmdOk.click();
  pagineVideo();
  for (const auto& m : host().messages())
    EXPECT_FALSE(m.text.contains(QStringLiteral("trascodific"))) << m.text.toStdString();
  QFile file(uscita + QStringLiteral("XML/") + f.File_XML.text());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QString testo = QString::fromLatin1(file.readAll());

  std::map<QString, qint64> nelFile;
  static const QRegularExpression blocco(
      QStringLiteral("<CodiceVoce>([^<]*)</CodiceVoce>\\s*<Importo>([0-9]+)</Importo>"));
  for (auto it = blocco.globalMatch(testo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    nelFile[m.captured(1)] += m.captured(2).toLongLong();
  }
  ASSERT_FALSE(nelFile.empty()) << testo.toStdString();

  const auto codiceSidi = [this](const QString& gruppo, const QString& id) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT Prg_Rit_Sid FROM tb_sti_trasc_rit WHERE FS_RIT_TPO_VOV = ? AND FS_RIT_ID_VOV = ?"),
        {gruppo, id});
    EXPECT_FALSE(rs.eof()) << gruppo.toStdString() << " " << id.toStdString();
    return rs.eof() ? QString() : rs.text(QStringLiteral("Prg_Rit_Sid"));
  };
  std::map<QString, qint64> attesi;
  const auto aggiungi = [&](const QString& gruppo, const QString& id, double importo) {
    if (importo != 0) attesi[codiceSidi(gruppo, id)] += std::llround(std::abs(importo) * 100);
  };
  const QString anno = f.Anno_Sel.text();
  // The paying school the window proposes, when it proposes one; a summary without a settlement has
  // no SIDI type and stays out of the file.
  const QString scelta = f.Scuola_Sel.listIndex() < 0 ? QString() : f.Scuola_Sel.list(f.Scuola_Sel.listIndex());
  for (platform::db::Recordset rs = ambiente().connessione().query(
           QStringLiteral("SELECT * FROM tb_sti_rst_mas m WHERE fs_rst_mese = '03' AND fs_rst_anno = ? AND (? = '' OR "
                          "fs_rst_istl_id = ?) AND EXISTS (SELECT 1 FROM tb_sti_rsp_mas l WHERE l.fs_rsp_dip_id = "
                          "m.fs_rst_dip_id AND l.fs_rsp_anno = m.fs_rst_anno AND l.fs_rsp_mese = m.fs_rst_mese AND "
                          "l.fs_rsp_istl_id = m.fs_rst_istl_id AND l.fs_rsp_strl_id = m.fs_rst_strl_id)"),
           {anno, scelta, scelta.right(10)});
       !rs.eof(); rs.moveNext()) {
    const auto importo = [&rs](const char* c) { return rs.value(QString::fromLatin1(c)).toDouble(); };
    const QVariant dip = rs.value(QStringLiteral("fs_rst_dip_id"));
    const QVariant strl = rs.value(QStringLiteral("fs_rst_strl_id"));
    aggiungi(QStringLiteral("LD"), QStringLiteral("0000"), importo("fdc_rst_lordo"));
    aggiungi(QStringLiteral("NT"), QStringLiteral("0000"), importo("fdc_rst_netto"));
    aggiungi(QStringLiteral("ER"), QStringLiteral("0004"),
             importo("fdc_rst_n_irp_s") + importo("fdc_rst_n_irp_x") + importo("fdc_rst_n_irp_m"));
    for (platform::db::Recordset s = ambiente().connessione().query(
             QStringLiteral("SELECT fdc_rtsi_imp FROM tb_sti_rst_sind WHERE fs_rtsi_dip_id = ? AND fs_rtsi_anno = ? "
                            "AND fs_rtsi_mese = '03' AND fs_rtsi_strl_id = ?"),
             {dip, anno, strl});
         !s.eof(); s.moveNext())
      aggiungi(QStringLiteral("SI"), QStringLiteral("0000"), s.value(0).toDouble());
    for (const int p : output::Codici_Lista(f.Arrays.Campi_In_Stampa[1])) {
      const QString id = f.Lista_Ritenute[std::size_t(p)].left(4);
      platform::db::Recordset r = ambiente().connessione().query(
          QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                         "fs_rtir_mese = '03' AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? AND fs_rtir_rit_id = ?"),
          {dip, anno, rs.value(QStringLiteral("fs_rst_istl_id")), strl, id});
      if (r.eof()) continue;
      const auto v = [&r](const char* c) { return r.value(QString::fromLatin1(c)).toDouble(); };
      const bool erariale = p >= 15;
      if (!(p == 1 || p == 2))
        aggiungi(erariale ? QStringLiteral("ER") : QStringLiteral("RD"), id,
                 erariale ? v("fdc_rtir_rit_dip") + v("fdc_rtir_con_dip") : v("fdc_rtir_rit_dip"));
      if (!(p == 4 || p == 12 || p == 16 || p == 21))
        aggiungi(erariale ? QStringLiteral("ER") : QStringLiteral("RI"), id, v("fdc_rtir_rit_dat"));
    }
  }
  EXPECT_EQ(nelFile, attesi);
}

}  // namespace prova_liquidazioni
