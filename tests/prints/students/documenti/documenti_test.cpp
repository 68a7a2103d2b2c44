// The school documents of mode "D" on a fixture class of three students: the field codes, the
// documents written (golden files, byte for byte, and read back by unrtf), the end message, the
// names and folders, the held-open document, the text templates and the editing of a template.

#include "../prova_alunni.h"

#include "documents/fusione.h"
#include "gui/qt_printer.h"
#include "documents/nomi.h"
#include "output/input_va.h"
#include "prints/students/codici_documento.h"
#include "prints/students/documenti_alunni.h"
#include "prints/students/estensioni_alunni.h"
#include "prints/students/letture_documento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace prova_alunni {

namespace {

using prints::students::Prepara_Riga_Documenti;

QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

const QString Dati = QStringLiteral(BRONDAL_TEST_DATA "/documenti_alunni/");

}  // namespace

class DocumentiScolastici : public ProvaAlunni {
 protected:
  void SetUp() override {
    ProvaAlunni::SetUp();
    cartellaTesti = preparaDocumenti();
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                               QStringLiteral("word"));
    for (const char* nome : {"pagella.rtf", "credito.rtf", "etichetta.txt", "diploma.txt"})
      QFile::copy(Dati + QString::fromLatin1(nome), cartellaTesti + QString::fromLatin1(nome));
    preparaClasse();
  }

  // Class 1A (C01) of school 0001 in 2024, first time fraction: DE LA CRUZ RAMIREZ ANNA MARIA (three
  // school situations at 0001, marks, third area), ROSSI MARIO {JR} (this year only, fewer marks,
  // no third area), VERDI LUCA (no study plan). Study plan P1: religion (not in the average),
  // Italian, mathematics, English with 1, 6, 4, 3 weekly hours; the multiplier of 0001 is 33.
  void preparaClasse() {
    for (const char* t : {"tb_alu_alunni", "tb_alu_sit", "tb_alu_iscr", "tb_alu_fam", "tb_alu_vad",
                          "tb_alu_pmat", "tb_alu_vt"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const QString alunno = QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, fs_alu_sex, fi_alu_flg_dp) "
        "VALUES (?, '0001', ?, ?, ?, 1)");
    esegui(alunno, {"00000011", "DE LA CRUZ RAMIREZ", "ANNA MARIA", "F"});
    esegui(alunno, {"00000012", "ROSSI", "MARIO {JR}", "M"});
    esegui(alunno, {"00000013", "VERDI", "LUCA", "M"});
    const QString sit = QStringLiteral(
        "INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fs_sit_cla_id, "
        "fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_flg_act, fs_sit_pstd_id, fs_sit_cr_fmt) "
        "VALUES (?, ?, '0001', ?, ?, 'MM01', ?, 'A', '1', ?, ?)");
    esegui(sit, {"00000011", "0001", "2022", "C01", 1, "P1", QVariant()});
    esegui(sit, {"00000011", "0002", "2023", "C02", 2, "P1", QVariant()});
    esegui(sit, {"00000011", "0003", "2024", "C01", 1, "P1", "CORSO DI NUOTO E TEATRO."});
    esegui(sit, {"00000012", "0001", "2024", "C01", 1, "P1", QVariant()});
    esegui(sit, {"00000013", "0001", "2024", "C01", 1, QVariant(), QVariant()});
    const QString materia = QStringLiteral(
        "INSERT OR REPLACE INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_ce, fs_mat_flg_tm) VALUES (?, ?, ?, ?)");
    esegui(materia, {"REL", "RELIGIONE CATTOLICA", "0", "2"});
    esegui(materia, {"ITA", "ITALIANO", "1", "1"});
    esegui(materia, {"MAT", "MATEMATICA", "1", "3"});
    esegui(materia, {"ING", "INGLESE", "1", "1"});
    const QString piano = QStringLiteral(
        "INSERT INTO tb_alu_pmat (fs_pmat_id, fs_pmat_mat_id, fi_pmat_prg_pag, fi_pmat_h_sett) VALUES ('P1', ?, ?, ?)");
    esegui(piano, {"REL", 1, 1});
    esegui(piano, {"ITA", 2, 6});
    esegui(piano, {"MAT", 3, 4});
    esegui(piano, {"ING", 4, 3});
    const QString voto = QStringLiteral(
        "INSERT INTO tb_alu_vt (fs_vt_id, fs_vt_val_lett, fi_vt_val_num, fi_vt_esito) VALUES (?, ?, ?, ?)");
    esegui(voto, {"5", "CINQUE", 5, 0});
    esegui(voto, {"6", "SEI", 6, 1});
    esegui(voto, {"7", "SETTE", 7, 1});
    esegui(voto, {"8", "OTTO", 8, 1});
    const QString val = QStringLiteral(
        "INSERT INTO tb_alu_vad (fs_vad_sc_id, fs_vad_alu_id, fs_vad_as, fs_vad_ft_id, fs_vad_mat_id, "
        "fs_vad_vt_1_id, fs_vad_vt_2_id, fi_vad_ass_h, fs_vad_rec_dfmt) "
        "VALUES ('0001', ?, '2024', '1', ?, ?, ?, ?, NULL)");
    esegui(val, {"00000011", "REL", "8", QVariant(), 0});
    esegui(val, {"00000011", "ITA", "6", "7", 5});
    esegui(val, {"00000011", "MAT", "8", "7", 0});
    esegui(val, {"00000011", "ING", "6", QVariant(), 12});
    esegui(val, {"00000012", "ITA", "7", QVariant(), 2});
    esegui(val, {"00000012", "MAT", "5", QVariant(), 30});
  }

  // The third-area table with a row for the first student.
  void terzaArea(QVALSTAL& f) {
    int esito = 0;
    f.Crea_Tabella_Tb_alu_vad_brondal(esito);
    esegui(QStringLiteral("INSERT INTO tb_alu_vd3_brondal (fs_vd3_sc_id, fs_vd3_as, fs_vd3_alu_id, fs_vd3_ft_id, "
                          "fs_vd3_vt, fs_vd3_ass_h, fs_vd3_ore_lez) VALUES ('0001', '2024', '00000011', '1', '2', "
                          "'10', '100')"));
  }

  // The window of mode "D" as the menu opens it, on class 1A of school 0001, first time fraction,
  // print date 05/03/2025, with the template `modello` chosen.
  QVALSTAL& apriClasse(const QString& modello) {
    QVALSTAL& f = apri(QStringLiteral("D"), prints::students::Estensioni_Predefinite());
    int scuola = -1;
    for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
      if (f.Scuola_Sel.list(i).startsWith(QLatin1String("0001"))) scuola = i;
    EXPECT_GE(scuola, 0);
    EXPECT_TRUE(f.Scuola_Sel.focus());
    EXPECT_TRUE(f.Scuola_Sel.choose(scuola));
    int classe = -1;
    for (int i = 0; i < f.Classe_Sel.listCount(); ++i)
      if (f.Classe_Sel.list(i).startsWith(QLatin1String("1A"))) classe = i;
    EXPECT_GE(classe, 0) << voci(f.Classe_Sel).join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(f.Classe_Sel.focus());
    EXPECT_TRUE(f.Classe_Sel.choose(classe));
    EXPECT_TRUE(f.Anno_Sc1.focus());
    f.Data_Stampa.setText(QStringLiteral("05/03/2025"));
    const int i = f.Lista_Img.findItem(modello);
    EXPECT_GT(i, 0) << modello.toStdString();
    EXPECT_TRUE(f.Lista_Img.choose(i));
    for (int k = 0; k < f.Lista_Fraz_Temp.listCount(); ++k)
      if (f.Lista_Fraz_Temp.list(k).startsWith(QLatin1String("1 -"))) f.Lista_Fraz_Temp.setListIndex(k);
    EXPECT_TRUE(f.Lista_Fraz_Temp.text().startsWith(QLatin1String("1 -")));
    return f;
  }

  // The free values asked by the run: `valore` typed, the box "don't ask again" as `nonChiedere`.
  void rispondi(const QString& valore, bool nonChiedere) {
    host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [this, valore, nonChiedere](output::Input_Va& d) {
      richieste << d.caption();
      d.Testo_Input.setText(valore);
      d.Modifica.setValue(nonChiedere ? 1 : 0);
      d.CmdOk.click();
    });
  }

  QString cartellaClasse() const { return prova.cartella() + QStringLiteral("/0001/1A/"); }

  // Compares with tests/data/documenti_alunni/<nome>; with BRONDAL_AGGIORNA_ORO set the file is
  // written instead.
  static void confrontaOro(const QString& nome, const QByteArray& byte) {
    const QString percorso = Dati + QStringLiteral("attesi/") + nome;
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(Dati + QStringLiteral("attesi"));
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(byte);
      return;
    }
    EXPECT_EQ(byte, leggi(percorso)) << nome.toStdString();
  }

  // The independent checks: CR LF after every line and nowhere else, balanced braces, unrtf reads
  // it and its text holds `valori`.
  static void verifica(const QString& percorso, const QStringList& valori) {
    SCOPED_TRACE(percorso.toStdString());
    const QByteArray byte = leggi(percorso);
    ASSERT_TRUE(byte.endsWith("\r\n"));
    QByteArray senza = byte;
    senza.replace("\r\n", "");
    EXPECT_FALSE(senza.contains('\r'));
    EXPECT_FALSE(senza.contains('\n'));
    int graffe = 0;
    for (qsizetype k = 0; k < byte.size(); ++k) {
      if (byte.at(k) == '\\') {
        ++k;
        continue;
      }
      graffe += byte.at(k) == '{' ? 1 : byte.at(k) == '}' ? -1 : 0;
      EXPECT_GE(graffe, 0);
    }
    EXPECT_EQ(graffe, 0);
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) GTEST_SKIP() << "unrtf mancante";
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), percorso});
    ASSERT_TRUE(unrtf.waitForFinished(20000));
    EXPECT_EQ(unrtf.exitCode(), 0);
    const QString testo = QString::fromLatin1(unrtf.readAllStandardOutput());
    for (const QString& v : valori) EXPECT_TRUE(testo.contains(v)) << v.toStdString() << "\n" << testo.toStdString();
  }

  QString cartellaTesti;
  QStringList richieste;
  // The real printer of the tests that print a PDF; it outlives the window's closing.
  std::unique_ptr<gui::QtPrinter> stampantePdf;
};

// ---- The documents of a class -------------------------------------------------------------------

TEST_F(DocumentiScolastici, LaPagellaDiUnaClasseScriveUnDocumentoPerAlunno) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  terzaArea(f);
  ASSERT_TRUE(f.CmdOk.enabled());
  // Two free-value fields, the box ticked at the first answer: asked once for the whole run.
  rispondi(QStringLiteral("OTTIMO"), true);
  // The class folder as this machine writes it.
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati Generati n. 3 documenti nella cartella ") +
                                   QDir::toNativeSeparators(cartellaClasse()));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Information);
  EXPECT_EQ(richieste, QStringList({QStringLiteral("Sostituzione Parametri Alunno DE LA CRUZ RAMIREZ ANNA MARIA")}));
  const QStringList nomi = QDir(cartellaClasse()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(nomi, QStringList({QStringLiteral("DE_LA_CRUZ_ANNA_MARIA_pagella.rtf"),
                               QStringLiteral("ROSSI_MARIO_{JR}_pagella.rtf"), QStringLiteral("VERDI_LUCA_pagella.rtf")}));
  for (const QString& nome : nomi) confrontaOro(nome, leggi(cartellaClasse() + nome));
  verifica(cartellaClasse() + nomi.at(0),
           {QStringLiteral("Alunna"), QStringLiteral("DE LA CRUZ RAMIREZ"), QStringLiteral("ANNA MARIA"),
            QStringLiteral("nata"), QStringLiteral("MARZO"),
            QStringLiteral("ITALIANO"), QStringLiteral("6,80"), QStringLiteral("12,12"), QStringLiteral("8,80"),
            QStringLiteral("OTTIMO")});
  verifica(cartellaClasse() + nomi.at(1),
           {QStringLiteral("Alunno"), QStringLiteral("MARIO {JR}"), QStringLiteral("5*"), QStringLiteral("6,00")});
  verifica(cartellaClasse() + nomi.at(2), {QStringLiteral("VERDI LUCA")});
  // Nothing else stands in the folder: no temporary file is left.
  EXPECT_EQ(QDir(cartellaClasse()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(DocumentiScolastici, ICampiDellaPagellaRigaPerRiga) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  terzaArea(f);
  rispondi(QStringLiteral("BUONO"), true);
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati Generati n. 3"));
  ASSERT_TRUE(f.CmdOk.click());
  const QList<QByteArray> righe = leggi(cartellaClasse() + QStringLiteral("DE_LA_CRUZ_ANNA_MARIA_pagella.rtf")).split('\n');
  ASSERT_GT(righe.size(), 22);
  const auto riga = [&righe](int n) { return QString::fromLatin1(righe.at(n - 1)).chopped(1); };
  // Articles by sex, the window's values and the month of the print date.
  EXPECT_TRUE(riga(4).startsWith(QStringLiteral("Alunna  DE LA CRUZ RAMIREZ    ANNA MARIA      nata a ")));
  EXPECT_TRUE(riga(5).endsWith(QStringLiteral("anno 2024/2025 data 05/03/2025 mese MARZO      giorno 05  la|la|\\par")));
  // Three curricula in the list: the fourth row of the same codes is blank.
  EXPECT_EQ(riga(7), QStringLiteral("2022/20 1/A SECONDARIA I GRADO      \\par"));
  EXPECT_EQ(riga(8), QStringLiteral("2023/20 2/A SECONDARIA I GRADO      \\par"));
  EXPECT_EQ(riga(9), QStringLiteral("2024/20 1/A SECONDARIA I GRADO      \\par"));
  EXPECT_EQ(riga(10), QString(36, QLatin1Char(' ')) + QStringLiteral("\\par"));
  // The average before the first subject field is that of an empty list.
  EXPECT_EQ(riga(11), QStringLiteral("Media prima     0,00\\par"));
  // Four subjects on five rows, the fifth blank. Religion is left out of the average; English: 3
  // hours, 12 absences, multiplier 33.
  EXPECT_EQ(riga(12), QStringLiteral("RELIGIONE CATTOLICA   REL        8                    1    33         0,00\\par"));
  EXPECT_EQ(riga(13), QStringLiteral("ITALIANO              ITA        6      7      5      6    198        2,53\\par"));
  EXPECT_EQ(riga(15), QStringLiteral("INGLESE               ING        6             12     3    99        12,12\\par"));
  EXPECT_EQ(riga(16), QString(74, QLatin1Char(' ')) + QStringLiteral("\\par"));
  EXPECT_EQ(riga(17), QStringLiteral("Media     6,80 frazione PRIMO QUADRIMESTRE \\par"));
  // Third area: 100 hours, 10 absences, mark 2 added to the average.
  EXPECT_EQ(riga(18), QStringLiteral("Terza area   100   10     2     10,00     8,80\\par"));
  EXPECT_EQ(riga(19), QStringLiteral("Giudizio BUONO          e ancora BUONO         \\par"));
  // Codes in no range take no room; code 22 and 199 give blanks of their width.
  EXPECT_EQ(riga(20), QStringLiteral("Nulla:||| vuoti:      |      |\\par"));
}

TEST_F(DocumentiScolastici, IlCreditoSiDivideTraICampiAlPuntoOAlloSpazio) {
  QVALSTAL& f = apriClasse(QStringLiteral("credito.rtf"));
  host().answerMessage(mb::Ok, QStringLiteral("Sono stati Generati n. 3"));
  ASSERT_TRUE(f.CmdOk.click());
  const QList<QByteArray> righe = leggi(cartellaClasse() + QStringLiteral("DE_LA_CRUZ_ANNA_MARIA_credito.rtf")).split('\n');
  // "CORSO DI NUOTO E TEATRO." in fields of 17: each cut after the last blank or full stop it holds;
  // once used up the fields are blank.
  const QByteArray vuoto(17, ' ');
  EXPECT_EQ(righe.at(1), QByteArray("Credito ") + "CORSO DI NUOTO E " + " " + QByteArray("TEATRO.").leftJustified(17) +
                             " " + vuoto + " " + vuoto + "\\par\r");
}

TEST(CreditoFormativo, IPezziDelTestoSiTaglianoDopoLUltimoPuntoOSpazio) {
  using prints::students::Parte_Credito;
  // Blanks and full stops at 5, 13, 14 and 21; three fields of 15.
  const QString testo = QStringLiteral("ABCD EFGHIJK. LMNOPQ RSTUVWXYZ");
  ASSERT_EQ(testo.size(), 30);
  int punto = 1;
  EXPECT_EQ(Parte_Credito(testo, 15, punto), QStringLiteral("ABCD EFGHIJK. "));
  EXPECT_EQ(Parte_Credito(testo, 15, punto), QStringLiteral("LMNOPQ "));
  EXPECT_EQ(Parte_Credito(testo, 15, punto), QStringLiteral("RSTUVWXYZ"));
  EXPECT_EQ(Parte_Credito(testo, 15, punto), QString());
  // Twelve characters, the only blank at 5: the field takes 1 to 5, a second one 6 to 12.
  punto = 1;
  const QString breve = QStringLiteral("ABCD EFGHIJK");
  EXPECT_EQ(Parte_Credito(breve, 15, punto), QStringLiteral("ABCD "));
  EXPECT_EQ(Parte_Credito(breve, 15, punto), QStringLiteral("EFGHIJK"));
}

TEST_F(DocumentiScolastici, ICodiciDeiCampiPerIntervallo) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  terzaArea(f);
  f.Alu = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = '00000011'"));
  f.Sit = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = '00000011' AND fs_sit_as = '2024'"));
  f.Mlt_Ore = 33;
  const struct {
    int codice;
    int larghezza;
    const char* atteso;
  } casi[] = {
      {1, 2, "a "},  {2, 3, "la "},  {3, 3, "la "},     {5, 3, ""},           {60, 4, ""},          {22, 5, "     "},
      {199, 6, "      "}, {40, 4, "2024"}, {44, 4, "24  "}, {47, 3, "05 "}, {48, 3, "03 "}, {49, 4, "2025"},
      {50, 9, "MARZO    "}, {103, 20, "DE LA CRUZ RAMIREZ  "}, {104, 10, "ANNA MARIA"},
      // The average before the first subject field, then the subjects in report-card order.
      {265, 8, "    0,00"}, {253, 5, "     "},
  };
  for (const auto& c : casi)
    EXPECT_EQ(Prepara_Riga_Documenti(f, c.codice, c.larghezza, QString()), QString::fromUtf8(c.atteso)) << c.codice;
  QStringList piano;
  for (int r = 0; r < 4; ++r) {
    QString riga;
    for (int codice : {252, 253, 254, 255, 260, 261, 264, 269})
      riga += Prepara_Riga_Documenti(f, codice, 8, QString()) + QLatin1Char('|');
    piano << riga;
  }
  EXPECT_EQ(piano, QStringList({QStringLiteral("RELIGION|REL     |1       |33      |8       |        |        |    0,00|"),
                                QStringLiteral("ITALIANO|ITA     |6       |198     |6       |7       |5       |    2,53|"),
                                QStringLiteral("MATEMATI|MAT     |4       |132     |8       |7       |        |    0,00|"),
                                QStringLiteral("INGLESE |ING     |3       |99      |6       |        |12      |   12,12|")}));
  // Past the last subject the rows are blank; past the 20th a subject field fails, said once each.
  EXPECT_EQ(Prepara_Riga_Documenti(f, 252, 8, QString()), QString(8, QLatin1Char(' ')));
  f.Documento.Pr_Pstu = 20;
  host().answerMessage(mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(Prepara_Riga_Documenti(f, 252, 8, QString()), QString(8, QLatin1Char(' ')));
  host().answerMessage(mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(Prepara_Riga_Documenti(f, 260, 4, QString()), QStringLiteral("    "));
  // Without a multiplier: yearly hours 0, and the share of absences cannot be divided.
  f.Documento.Pr_Pstu = 4;
  f.Mlt_Ore = 0;
  EXPECT_EQ(Prepara_Riga_Documenti(f, 255, 4, QString()), QStringLiteral("0   "));
  host().answerMessage(mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(Prepara_Riga_Documenti(f, 269, 6, QString()), QStringLiteral("  0,00"));
}

TEST_F(DocumentiScolastici, ILettoriDeiCurricoliEDellePaginaDelPiano) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  auto& d = f.Documento;
  // Twelve situations at the chosen school: the first ten years; none: -1.
  for (int anno = 2010; anno < 2022; ++anno)
    esegui(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, fs_sit_flg_act) "
                          "VALUES ('00000013', ?, '0001', ?, '1')"),
           {QStringLiteral("%1").arg(anno - 2000, 4, 10, QLatin1Char('0')), QString::number(anno)});
  prints::students::Leggi_Id_Curricoli(f, QStringLiteral("00000013"), d.Lista_Curricoli);
  EXPECT_EQ(d.Ncur, 10);
  EXPECT_EQ(d.Lista_Curricoli[1], QStringLiteral("20100010"));
  EXPECT_EQ(d.Lista_Curricoli[10], QStringLiteral("20190019"));
  EXPECT_TRUE(d.Lista_Curricoli[0].isEmpty());
  prints::students::Leggi_Id_Curricoli(f, QStringLiteral("99999999"), d.Lista_Curricoli);
  EXPECT_EQ(d.Ncur, -1);

  // A plan of 25 subjects: 20 rows. Kind 3: only the subjects of kind 3, 62 characters each.
  for (int m = 0; m < 25; ++m) {
    const QString id = QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0'));
    esegui(QStringLiteral("INSERT OR REPLACE INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_ce, fs_mat_flg_tm) "
                          "VALUES (?, ?, '1', ?)"),
           {id, QStringLiteral("MATERIA ") + id, m % 5 == 0 ? QStringLiteral("3") : QStringLiteral("1")});
    esegui(QStringLiteral("INSERT INTO tb_alu_pmat (fs_pmat_id, fs_pmat_mat_id, fi_pmat_prg_pag, fi_pmat_h_sett) "
                          "VALUES ('P2', ?, ?, 2)"),
           {id, m});
  }
  f.Alu = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = '00000011'"));
  std::array<QString, 21> righe{};
  int quante = 0;
  prints::students::Leggi_Id_Materie_Piano_Studi(f, QStringLiteral("P2"), righe, 1, quante);
  EXPECT_EQ(quante, 20);
  EXPECT_EQ(righe[20].mid(50, 10).trimmed(), QStringLiteral("M19"));
  EXPECT_EQ(righe[1].size(), 78);
  righe.fill(QString());
  prints::students::Leggi_Id_Materie_Piano_Studi(f, QStringLiteral("P2"), righe, 3, quante);
  EXPECT_EQ(quante, 5);
  EXPECT_EQ(righe[2], QStringLiteral("MATERIA M05").leftJustified(50) + QStringLiteral("M05       2 "));
  // A plan without rows leaves the list and its count as they were.
  prints::students::Leggi_Id_Materie_Piano_Studi(f, QStringLiteral("NONE"), righe, 1, quante);
  EXPECT_EQ(quante, 5);

  // The average: 6, 7, 8 give " 7"; 6 and 7 give " 6.5"; no marks leave the text as it was.
  const auto riga = [](const char* materia, const char* voti) {
    return QString(50, QLatin1Char(' ')) + QString::fromLatin1(materia).leftJustified(10) + QStringLiteral("2 ") +
           QString::fromLatin1(voti);
  };
  d.Materie_Piano[1] = riga("ITA", "6  7  8        0");
  d.Ok_Pstu = 1;
  QString media = QStringLiteral("x");
  prints::students::Calcolo_Media_Voti(f, media);
  EXPECT_EQ(media, QStringLiteral(" 7"));
  d.Materie_Piano[1] = riga("ITA", "6  7           0");
  prints::students::Calcolo_Media_Voti(f, media);
  EXPECT_EQ(media, QStringLiteral(" 6.5"));
  d.Materie_Piano[1] = riga("REL", "8              0");
  media = QStringLiteral("x");
  prints::students::Calcolo_Media_Voti(f, media);
  EXPECT_EQ(media, QStringLiteral("x"));
}

// The parameter's code is a number joined into the message: its leading blank stays.
TEST_F(DocumentiScolastici, UnaFirmaMancanteSiDiceColCodiceDelParametro) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  QString valore = QStringLiteral("prima");
  const QString messaggio =
      QStringLiteral("La firma associata al codice ZZ richiamato dal parametro  31 non è stata trovata");
  host().answerMessage(mb::Ok, messaggio);
  prints::students::Leggi_Id_Firme(f, QStringLiteral("ZZ"), valore, 31);
  ASSERT_FALSE(host().messages().empty());
  EXPECT_EQ(host().messages().back().text, messaggio);
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Critical);
}

TEST_F(DocumentiScolastici, IlMessaggioFinaleContaIDocumentiScrittiEQuelliMancati) {
  // A document held open ends the run at "Annulla": the students after it are not taken.
  {
    QVALSTAL& f = apriClasse(QStringLiteral("credito.rtf"));
    QDir().mkpath(cartellaClasse());
    QFile blocco(cartellaClasse() + QStringLiteral(".~lock.ROSSI_MARIO_{JR}_credito.rtf#"));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    host().answerMessage(mb::Cancel, QStringLiteral("Il documento dell'alunno ROSSI MARIO {JR} è aperto. \n\r"
                                                    "Occorre chiuderlo per procedere con l'elaborazione."));
    host().answerMessage(mb::Ok, QStringLiteral("Sono stati Generati n. 1 documenti nella cartella ") +
                                     QDir::toNativeSeparators(cartellaClasse()) +
                                     QStringLiteral("\r\nNon è stato possibile generare n. 1 documenti."));
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().style & 0x70, mb::Exclamation);
    EXPECT_EQ(QDir(cartellaClasse()).entryList(QDir::Files), QStringList({QStringLiteral("DE_LA_CRUZ_ANNA_MARIA_credito.rtf")}));
    host().closeForm(f);
  }
  // The first document held open: none written.
  {
    QDir(cartellaClasse()).removeRecursively();
    QVALSTAL& f = apriClasse(QStringLiteral("credito.rtf"));
    QDir().mkpath(cartellaClasse());
    QFile blocco(cartellaClasse() + QStringLiteral(".~lock.DE_LA_CRUZ_ANNA_MARIA_credito.rtf#"));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    host().answerMessage(mb::Cancel, QStringLiteral("è aperto."));
    host().answerMessage(mb::Ok, QStringLiteral("Nessun documento è stato generato."));
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().text, QStringLiteral("Nessun documento è stato generato."));
    EXPECT_EQ(host().messages().back().style & 0x70, mb::Exclamation);
    EXPECT_TRUE(QDir(cartellaClasse()).entryList(QDir::Files).isEmpty());
    host().closeForm(f);
  }
}

// A template cut short is refused by the window in its own words, naming it, before any document.
TEST_F(DocumentiScolastici, UnModelloTroncatoERifiutatoColSuoNome) {
  const QString modello = cartellaTesti + QStringLiteral("credito.rtf");
  QByteArray dati = leggi(modello);
  ASSERT_TRUE(dati.startsWith("{\\rtf"));
  {
    QFile t(modello);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
    t.write(dati.left(dati.size() / 2));
  }
  QVALSTAL& f = apriClasse(QStringLiteral("credito.rtf"));
  host().answerMessage(mb::Ok, QStringLiteral("Il testo <") + QDir::toNativeSeparators(modello) +
                                   QStringLiteral("> non è un documento RTF completo"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Exclamation);
  for (const auto& m : host().messages())
    EXPECT_FALSE(m.text.startsWith(QStringLiteral("Si è verificato"))) << m.text.toStdString();
  EXPECT_TRUE(QDir(cartellaClasse()).entryList(QDir::Files).isEmpty());
  host().closeForm(f);
}

TEST_F(DocumentiScolastici, UnModelloDiTestoSulVideo) {
  QVALSTAL& f = apriClasse(QStringLiteral("etichetta.txt"));
  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList righe = chiudiVideo();
  // Per student: "\I2" two empty lines, "&x" printed as it stands, "&5", "&01" and "& 1" print
  // nothing (no sheet prompt on the video), "\15", "\FB1" and "\P2" do nothing there, "\I0"
  // nothing, "\i1" one empty line, "& b" printed; "\T12" moves no column of the video.
  QStringList attese;
  for (const char* alunno : {"a   fine|Alunna : DE LA CRUZ RA|la", "o   fine|Alunno : ROSSI|il", "o   fine|Alunno : VERDI|il"}) {
    const QStringList p = QString::fromLatin1(alunno).split(QLatin1Char('|'));
    attese << QString() << QString() << QStringLiteral("Riga &x ") + p.at(0) << p.at(1) << QString()
           << QStringLiteral("ultima ") + p.at(2) + QStringLiteral("  & b");
  }
  EXPECT_EQ(righe, attese);
  EXPECT_EQ(f.Xa, 12);
}

TEST_F(DocumentiScolastici, UnModelloDiTestoSullaStampante) {
  QVALSTAL& f = apriClasse(QStringLiteral("etichetta.txt"));
  ASSERT_TRUE(f.dstampa(0).click());
  // "&01" and "& 1" ask for a new sheet on the printer, counted for every student anew.
  for (const char* alunno : {"DE LA CRUZ RAMIREZ ANNA MARIA", "ROSSI MARIO {JR}", "VERDI LUCA"})
    for (const char* foglio : {"1", "2"})
      host().answerMessage(mb::Ok, QStringLiteral("Alunno in Esame:") + QString::fromUtf8(alunno) +
                                       QStringLiteral("\n\rINSERIRE IL ") + QString::fromLatin1(foglio) +
                                       QStringLiteral("° FOGLIO E CONFERMARE LA STAMPA CON <OK>"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1);
  // "\P2": a new page after every second document.
  ASSERT_EQ(documenti.front().pages.size(), 2);
  const auto stampata = [&](int pagina, const QString& testo) {
    for (const QString& t : documenti.front().texts(pagina))
      if (t.trimmed() == testo) return true;
    return false;
  };
  EXPECT_TRUE(stampata(1, QStringLiteral("Alunna : DE LA CRUZ RA")));
  EXPECT_TRUE(stampata(1, QStringLiteral("Alunno : ROSSI")));
  EXPECT_TRUE(stampata(2, QStringLiteral("ultima il  & b")));
  EXPECT_TRUE(stampata(2, QStringLiteral("Alunno : VERDI")));
  EXPECT_FALSE(stampata(1, QStringLiteral("Alunno : VERDI")));
}

// The font commands reach the paper, line by line; "\SPE" ends the print job of each student, so
// each student's sheet is a job of its own that starts in the font the commands left.
TEST_F(DocumentiScolastici, ICaratteriDiUnModelloDiTestoArrivanoSullaCarta) {
  QVALSTAL& f = apriClasse(QStringLiteral("diploma.txt"));
  ASSERT_TRUE(f.dstampa(0).click());
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 3);
  const struct {
    const char* alunno;
    const char* articolo;
  } alunni[] = {{"Alunna : DE LA CRUZ RA", "la"}, {"Alunno : ROSSI", "il"}, {"Alunno : VERDI", "il"}};
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    const auto& doc = documenti.at(d);
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1);
    const auto& testi = doc.pages.front();
    ASSERT_EQ(testi.size(), 5);
    const struct {
      QString testo;
      double punti;
      bool grassetto, corsivo, sottolineato, barrato;
    } attesi[] = {{QStringLiteral("DIPLOMA"), 14, true, false, false, false},
                  {QString::fromLatin1(alunni[d].alunno), 10, false, true, false, false},
                  {QStringLiteral("sottolineata"), 10, false, false, true, false},
                  {QStringLiteral("barrata"), 10, false, false, false, true},
                  {QStringLiteral("fine ") + QString::fromLatin1(alunni[d].articolo), 10, true, false, false, false}};
    for (int i = 0; i < 5; ++i) {
      const auto& t = testi.at(i);
      EXPECT_EQ(t.text.trimmed(), attesi[i].testo);
      EXPECT_EQ(t.size, attesi[i].punti) << t.text.toStdString();
      EXPECT_EQ(t.bold, attesi[i].grassetto) << t.text.toStdString();
      EXPECT_EQ(t.italic, attesi[i].corsivo) << t.text.toStdString();
      EXPECT_EQ(t.underline, attesi[i].sottolineato) << t.text.toStdString();
      EXPECT_EQ(t.strikeOut, attesi[i].barrato) << t.text.toStdString();
      EXPECT_DOUBLE_EQ(t.y, i / 6.0);
    }
  }
  // "\SM5": inches, kept on the printer; the measures stay as they were.
  EXPECT_EQ(host().recordingPrinter().scaleMode(), 5);
  EXPECT_TRUE(host().recordingPrinter().calls().contains(QStringLiteral("setScaleMode 5")));
}

// The same template on the preview: the font commands and the end of the job do nothing there.
TEST_F(DocumentiScolastici, IlModelloDiTestoSulVideoComeAtteso) {
  QVALSTAL& f = apriClasse(QStringLiteral("diploma.txt"));
  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.CmdOk.click());
  confrontaOro(QStringLiteral("diploma_video.txt"), chiudiVideo().join(QLatin1Char('\n')).toUtf8() + '\n');
  EXPECT_TRUE(host().recordingPrinter().documents().isEmpty());
}

// On the PDF printer, with the real printer: one file, a page for each student, the lines read back
// by pdftotext and the fonts the commands asked for in the file.
TEST_F(DocumentiScolastici, IlModelloDiTestoSullaStampantePdf) {
  for (const char* programma : {"pdftotext", "pdffonts"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(programma)).isEmpty())
      GTEST_SKIP() << programma << " mancante";
  stampantePdf = std::make_unique<gui::QtPrinter>();
  host().setPrinter(*stampantePdf);
  platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             QStringLiteral("PDF,PDF,FILE"));
  QVALSTAL& f = apriClasse(QStringLiteral("diploma.txt"));
  ASSERT_TRUE(f.dstampa(0).click());
  const QString pdf = prova.cartella() + QStringLiteral("/diplomi.pdf");
  host().answerSaveFile(pdf);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().documentsOpened(), QStringList{pdf});

  const auto esegui = [](const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << programma.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  // Every page's lines without their outer blanks, a line "--" between pages.
  QStringList righe;
  const QStringList pagine =
      esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
  for (const QString& pagina : pagine) {
    if (pagina.trimmed().isEmpty()) continue;
    if (!righe.isEmpty()) righe << QStringLiteral("--");
    for (const QString& riga : pagina.split(QLatin1Char('\n')))
      if (!riga.trimmed().isEmpty()) righe << riga.trimmed();
  }
  confrontaOro(QStringLiteral("diploma_pdf.txt"), righe.join(QLatin1Char('\n')).toUtf8() + '\n');

  const QString caratteri = esegui(QStringLiteral("pdffonts"), {pdf});
  for (const char* nome : {"LiberationMono-Bold ", "LiberationMono-Italic ", "LiberationMono "}) {
    bool trovato = false;
    for (const QString& riga : caratteri.split(QLatin1Char('\n')))
      trovato = trovato || riga.section(QLatin1Char('+'), -1).startsWith(QString::fromLatin1(nome));
    EXPECT_TRUE(trovato) << nome << "\n" << caratteri.toStdString();
  }
}

TEST_F(DocumentiScolastici, VariaIlTestoCreaUnModelloNuovoELoElenca) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  // A name of blanks is refused.
  f.Nome_Testo.setText(QStringLiteral("   "));
  f.Cmd_Edit.setEnabled(true);
  host().answerMessage(mb::Ok, QStringLiteral("Occorre indicare il nome del file da modificare o creare"));
  ASSERT_TRUE(f.Cmd_Edit.click());
  ASSERT_NE(f.focused(), nullptr);
  EXPECT_EQ(f.focused()->name(), QStringLiteral("Nome_Testo"));

  // A new text template: an empty file, opened, then listed; the chosen entry stays chosen by name.
  f.Nome_Testo.setText(QStringLiteral("ATTESTATO.TXT"));
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(host().documentsOpened().back(), cartellaTesti + QStringLiteral("ATTESTATO.TXT"));
  EXPECT_EQ(QFileInfo(cartellaTesti + QStringLiteral("ATTESTATO.TXT")).size(), 0);
  EXPECT_GT(f.Lista_Img.findItem(QStringLiteral("ATTESTATO.TXT")), 0);
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("pagella.rtf"));

  // A new RTF template starts as an empty RTF; without a program to open it the person is told
  // where to correct the editor, and the settings are shown.
  host().setOpenDocumentResult(false);
  f.Nome_Testo.setText(QStringLiteral("Nuova.rtf"));
  host().answerMessage(mb::Ok, QStringLiteral("L'editor del documento non è stato trovato.\r\nLa procedura lo ha "
                                              "cercato nel percorso:\r\n<word>"));
  host().onModal(QStringLiteral("ParStDoc"), [](platform::Form& d) { d.unload(); });
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(leggi(cartellaTesti + QStringLiteral("Nuova.rtf")), QByteArray("{\\rtf1\\ansi\\ansicpg1252 }\r\n"));

  // The chosen template removed: after a refresh none is chosen.
  host().setOpenDocumentResult(true);
  ASSERT_TRUE(QFile::remove(cartellaTesti + QStringLiteral("pagella.rtf")));
  f.Nome_Testo.setText(QStringLiteral("ATTESTATO.TXT"));
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(f.Lista_Img.findItem(QStringLiteral("pagella.rtf")), -1);
  EXPECT_LE(f.Lista_Img.listIndex(), 0);
}

TEST_F(DocumentiScolastici, UnModelloConUnPercorsoERifiutato) {
  QVALSTAL& f = apriClasse(QStringLiteral("pagella.rtf"));
  for (const char* nome : {"../pagella.rtf", "sub/pagella.rtf", "C:pagella.rtf", "..\\pagella.rtf"}) {
    f.Arrays.Campi_In_Stampa[0] = QString::fromLatin1(nome);
    host().answerMessage(mb::Ok, QStringLiteral("Il nome del file non deve contenere percorsi"));
    ASSERT_TRUE(f.CmdOk.click());
  }
  EXPECT_FALSE(QDir(cartellaClasse()).exists());
}

TEST(CartelleDocumenti, IlNomeDiUnaScuolaODiUnaClasseDiventaUnaCartella) {
  const struct {
    const char* parte;
    const char* cartella;
  } casi[] = {{"1A", "1A"},     {"3A/B", "3A_B"},   {"2 C", "2_C"},       {"..", ""},
              {".", ""},        {"", ""},           {"A:B*C?", "A_B_C_"}, {"0001", "0001"},
              {"a\\b", "a_b"}, {"<x>|\"y\"", "_x___y_"}};
  for (const auto& c : casi)
    EXPECT_EQ(prints::students::Nome_Cartella(QString::fromLatin1(c.parte)), QString::fromLatin1(c.cartella)) << c.parte;
  EXPECT_EQ(documents::Nome_Documento(QStringLiteral("SANTAMARIA DI PAOLA"), QStringLiteral("MARIA GRAZIA ROSA"),
                                      QStringLiteral("Pagella.rtf")),
            QStringLiteral("SANTAMARIA_MARIA_GRAZ_Pagella.rtf"));
}

}  // namespace prova_alunni
