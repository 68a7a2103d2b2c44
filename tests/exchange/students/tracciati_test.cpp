// The file set of the student exchange: the layouts against the host's columns, the check of a
// line, the header file, the look at the folder and the lines the export writes.

#include "exchange/lettore_righe.h"
#include "exchange/riga_delimitata.h"
#include "exchange/students/scrittori.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"
#include "voved/schema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::students;
using exchange::Lettore_Righe;
using exchange::Rifiuto_Riga;

// Checks the exchange files from both ends: the layouts are compared with the schema, built lines
// go through Verifica_Riga, header files are written to a temporary folder and read back, and
// export lines are made from inserted rows. rigaVuota and rigaCon build lines from field
// positions, while this helper puts raw bytes on disk. The ScrittoriScambio tests share student
// 99000001, inserted by SetUp, and add tutors, ties and school years to it. A test that changes
// the student's row does so before opening the recordset it hands to the writer.
void scriviFileScambio(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. Opening drops the
  // old content, so cases that reuse one path start from their own bytes, and the file is closed
  // when `f` goes out of scope.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dati);
}

TEST(TracciatiScambio, LarghezzeDalloSchema) {
  for (const Tracciato* t : {&Tracciato_Alunni(), &Tracciato_Tutori(), &Tracciato_Curricoli()}) {
    // Stops the test on a wrong count, because the loop below indexes `posizioni` up to `campi`.
    ASSERT_EQ(t->posizioni.size(), t->campi) << Nome_File_Scambio(t->file).toStdString();
    for (int i = 0; i < t->campi; ++i) {
      const Campo_Tracciato& c = t->posizioni.at(i);
      const std::string dove = Nome_File_Scambio(t->file).toStdString() + " " + std::to_string(c.posizione);
      // Positions must run without gaps from `primo`. The student layout starts at 1, so its entry
      // 0 is position 1 and entry 34 is position 35; the other two start at 0. rigaCon relies on
      // the same rule when it turns a position into an index.
      EXPECT_EQ(c.posizione, t->primo + i) << dove;
      // These two kinds are not compared with a column; every other kind must name a table and
      // column found in the schema.
      if (c.tipo == Tipo_Campo::Libero || c.tipo == Tipo_Campo::Legame) continue;
      const voved::Tabella* tab = voved::tabella(QString::fromLatin1(c.tabella));
      ASSERT_NE(tab, nullptr) << dove;
      const voved::Colonna* col = tab->colonna(QString::fromLatin1(c.colonna));
      ASSERT_NE(col, nullptr) << dove << " " << c.colonna;
      switch (c.tipo) {
        case Tipo_Campo::Data: EXPECT_EQ(col->tipo, QStringLiteral("datetime")) << dove; break;
        case Tipo_Campo::Numero: EXPECT_EQ(col->tipo, QStringLiteral("integer")) << dove; break;
        // The remaining kinds are text, and the layout's width must equal the column's: a width of
        // 40 needs varchar(40). A column made wider or narrower in the schema fails here until the
        // layout follows.
        default: EXPECT_EQ(col->tipo, QStringLiteral("varchar(%1)").arg(c.larghezza)) << dove; break;
      }
    }
  }
  EXPECT_EQ(Nome_File_Scambio(File_Alunni), QStringLiteral("Ana_Alu.txt"));
  EXPECT_EQ(Nome_File_Scambio(File_Tutori), QStringLiteral("Ana_Gen.txt"));
  EXPECT_EQ(Nome_File_Scambio(File_Curricoli), QStringLiteral("Cur_Alu.txt"));
  EXPECT_EQ(Nome_File_Scambio(File_Testata), QStringLiteral("Testata.txt"));
}

// Gives `campi` empty fields, each closed by its own bar. Verifica_Riga counts them that way: 49
// bars are 49 fields, although a plain split would return 50 pieces.
QString rigaVuota(int campi) {
  return QString(campi, QLatin1Char('|'));
}

// A line of `campi` fields with the given values at their positions (numbered from `primo`).
QString rigaCon(int campi, int primo, const QList<QPair<int, QString>>& valori) {
  QStringList f(campi);
  // Position minus `primo` is the list index: with `primo` 1, position 10 goes to f[9]; with
  // `primo` 0, position 5 goes to f[5]. A position outside the layout would index outside the
  // list, so callers must stay in range.
  for (const auto& [pos, valore] : valori) f[pos - primo] = valore;
  return exchange::Riga_Delimitata::unisci(f, Br);
}

struct CasoVerifica {
  // Also decides the file name expected in the refusal and the number of the first field.
  const Tracciato* tracciato;
  QString riga;
  QString rifiuto;  // after "alla riga 7, campo"; empty: the line passes
};

TEST(TracciatiScambio, RifiutoDiUnaRigaDelFile) {
  const QString cf = QStringLiteral("RSSMRA09A01G478X");
  // A date must have the form dd/mm/yyyy with its zeros and exist in the calendar, so 1/1/2009,
  // 2010-06-30 and 31/02/2009 are all refused. Empty dates and numbers pass, as the line of 52
  // bars shows; the tax code at position 1 of students and tutors may not be empty. For a short
  // line the refusal names the first absent position: 49 fields counted from 0 lack number 49, and
  // 34 counted from 1 lack number 35.
  const CasoVerifica casi[] = {
      {&Tracciato_Curricoli(), rigaCon(50, 0, {{1, "2009"}, {2, "1"}, {5, "15/09/2009"}}), QString()},
      {&Tracciato_Curricoli(), rigaCon(50, 0, {{5, "31/02/2009"}}), QStringLiteral(" 5: data non valida <31/02/2009>")},
      {&Tracciato_Curricoli(), rigaCon(50, 0, {{31, "2010-06-30"}}), QStringLiteral(" 31: data non valida <2010-06-30>")},
      {&Tracciato_Curricoli(), rigaCon(50, 0, {{2, "I"}}), QStringLiteral(" 2: numero non valido <I>")},
      {&Tracciato_Curricoli(), rigaCon(50, 0, {{21, "CLASSE-TROPPO"}}), QStringLiteral(" 21: testo più lungo di 10 caratteri")},
      {&Tracciato_Curricoli(), rigaVuota(49), QStringLiteral(" 49: mancano dei campi (trovati 49 su 50)")},
      // Fields beyond the layout are not read; the provenance is cut on import, not refused.
      {&Tracciato_Curricoli(), rigaVuota(52), QString()},
      {&Tracciato_Curricoli(), rigaCon(50, 0, {{7, "PGIC81200X-ALTRO"}}), QString()},
      {&Tracciato_Alunni(), rigaCon(35, 1, {{1, cf}, {10, "01/01/2009"}}), QString()},
      {&Tracciato_Alunni(), rigaCon(35, 1, {{10, "01/01/2009"}}), QStringLiteral(" 1: codice fiscale mancante")},
      {&Tracciato_Alunni(), rigaCon(35, 1, {{1, cf}, {3, QString(41, QLatin1Char('A'))}}),
       QStringLiteral(" 3: testo più lungo di 40 caratteri")},
      {&Tracciato_Alunni(), rigaCon(35, 1, {{1, cf}, {10, "1/1/2009"}}), QStringLiteral(" 10: data non valida <1/1/2009>")},
      {&Tracciato_Alunni(), rigaCon(34, 1, {{1, cf}}), QStringLiteral(" 35: mancano dei campi (trovati 34 su 35)")},
      // A "|" inside a value moves every later value one place on: here the date.
      {&Tracciato_Alunni(), rigaCon(35, 1, {{1, cf}, {9, "CITTA"}, {10, "01/01/2009"}}).replace("CITTA", "CIT|TA"),
       QStringLiteral(" 10: data non valida <TA>")},
      {&Tracciato_Tutori(), rigaCon(23, 0, {{0, "00000001"}, {1, cf}, {22, "0000"}}), QString()},
      {&Tracciato_Tutori(), rigaCon(23, 0, {{0, "00000001"}, {22, "0000"}}), QStringLiteral(" 1: codice fiscale mancante")},
      {&Tracciato_Tutori(), rigaCon(23, 0, {{1, cf}, {22, "X000"}}), QStringLiteral(" 22: numero non valido <X000>")},
      {&Tracciato_Tutori(), rigaCon(23, 0, {{1, cf}, {8, "00/00/0000"}}), QStringLiteral(" 8: data non valida <00/00/0000>")},
  };
  // The line feed comes before the carriage return in the message, and the comparison is exact.
  const QString coda = QStringLiteral(".\n\rL'importazione non è stata eseguita: nessun dato è stato caricato.");
  for (const CasoVerifica& c : casi) {
    // The six blank lines are skipped by `prossima` but still counted, so a single call reaches
    // the tested line as number 7. The number in a refusal is therefore the line's place in the
    // file, not its place among the filled lines.
    QStringList righe(6, QStringLiteral("   "));
    righe << c.riga;
    const QString nome = Nome_File_Scambio(c.tracciato->file);
    Lettore_Righe l(righe, nome);
    ASSERT_TRUE(l.prossima());
    ASSERT_EQ(l.numero(), 7);
    try {
      Verifica_Riga(l, *c.tracciato);
      EXPECT_TRUE(c.rifiuto.isEmpty()) << c.riga.toStdString();
    } catch (const Rifiuto_Riga& r) {
      // An unexpected refusal fails here too: with an empty `rifiuto` the expected text has no
      // position or reason, while the real one does.
      EXPECT_EQ(r.testo(), QStringLiteral("Errore nel file <") + nome + QStringLiteral("> alla riga 7, campo") +
                               c.rifiuto + coda)
          << c.riga.toStdString();
    }
  }
}

TEST(TestataScambio, ScrittaELetta) {
  int sostituiti = 0;
  const Testata t{QStringLiteral("2012"), QStringLiteral("MM"), QStringLiteral("0002 - SCUOLA MEDIA - \"DANTE\" |A|"),
                  QString()};
  const QString riga = Riga_Testata(t, sostituiti);
  EXPECT_EQ(riga, QStringLiteral("2012|MM|0002 - SCUOLA MEDIA - \"DANTE\" /A/||"));
  // The counter goes up once for each changed value, not for each character: the school holds two
  // bars, both become "/", and the count is 1.
  EXPECT_EQ(sostituiti, 1);
  EXPECT_EQ(riga.count(QLatin1Char('|')), 4);

  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Testata.txt"));
  struct Caso {
    QByteArray dati;
    Testata attesa;
  };
  // Only the first line is read, and blanks around a value are dropped. Fields that are absent
  // stay empty, and a line with no bar at all gives an empty header instead of taking its text as
  // the year. The byte E0 must come back as "à", so the file is read as single-byte text, not
  // UTF-8.
  const Caso casi[] = {
      {"2012|MM|0002 - SCUOLA|1A + C - CORSO & CA1|\r\n", {"2012", "MM", "0002 - SCUOLA", "1A + C - CORSO & CA1"}},
      {"2012|MM|\r\n", {"2012", "MM", "", ""}},
      {" 2024 | EE |x|y|\r\n2099|ZZ|altro|altro|\r\n", {"2024", "EE", "x", "y"}},
      {"2024|EE|Citt\xE0|", {"2024", "EE", QStringLiteral("Città"), ""}},
      {"senza separatori\r\n", {}},
      {"", {}},
  };
  for (const Caso& c : casi) {
    scriviFileScambio(percorso, c.dati);
    const Testata letta = Leggi_Testata(percorso);
    EXPECT_EQ(letta.anno, c.attesa.anno) << c.dati.constData();
    EXPECT_EQ(letta.ordine, c.attesa.ordine) << c.dati.constData();
    EXPECT_EQ(letta.scuola, c.attesa.scuola) << c.dati.constData();
    EXPECT_EQ(letta.classe, c.attesa.classe) << c.dati.constData();
  }
  // A file that can't be found throws, unlike the empty file above, which gives an empty header.
  EXPECT_THROW(Leggi_Testata(dir.filePath(QStringLiteral("manca.txt"))), platform::Errore);

  // The school year is written as the start year and the next one, so 2024 becomes 2024/2025. An
  // empty class leaves the bare "Cl." at the end, and the school order does not appear.
  EXPECT_EQ(Intestazione_Log({"2024", "IC", "0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12", ""}),
            QStringLiteral("* Da 0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12 - As.2024/2025 Cl."));
  EXPECT_EQ(Intestazione_Log({"2009", "MM", "0002 - MEDIA", "1A + C - CORSO & CA1"}),
            QStringLiteral("* Da 0002 - MEDIA - As.2009/2010 Cl.1A + C - CORSO & CA1"));
}

TEST(TestataScambio, FileLettiDanneggiati) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Testata.txt"));
  const support::Mutatore mutatore(QByteArray("2024|IC|0001 - ISTITUTO COMPRENSIVO - I.C. PERUGIA 12|1A + C - CORSO & CA1|\r\n"));
  support::Per_Ogni_Danno(mutatore, 300, [&](const support::Mutazione& m) {
    scriviFileScambio(percorso, m.dati);
    const Testata t = Leggi_Testata(percorso);
    // The damage differs from one run of the lambda to the next, so no exact value can be
    // expected. What must hold is that no separator or line end is left inside a value, since the
    // log heading is built from these values.
    for (const QString* v : {&t.anno, &t.ordine, &t.scuola, &t.classe}) {
      EXPECT_FALSE(v->contains(QLatin1Char('|')));
      EXPECT_FALSE(v->contains(QLatin1Char('\n')));
      EXPECT_FALSE(v->contains(QLatin1Char('\r')));
    }
    EXPECT_TRUE(Intestazione_Log(t).startsWith(QStringLiteral("* Da ")));
  });
}

TEST(CartellaScambio, FileSenzaRiguardoAlleMaiuscole) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  Cartella_Scambio c = Esamina_Cartella(d.path());
  EXPECT_FALSE(c.fileTxt);
  EXPECT_FALSE(c.qualcuno());

  scriviFileScambio(d.filePath(QStringLiteral("altro.TXT")), "x");
  c = Esamina_Cartella(d.path());
  // A .txt file of another name sets `fileTxt`, but `qualcuno` stays false until one of the
  // exchange's own files is there.
  EXPECT_TRUE(c.fileTxt);
  EXPECT_FALSE(c.qualcuno());
  for (int i = File_Alunni; i <= File_Testata; ++i) EXPECT_TRUE(c.mancante[i]) << i;

  scriviFileScambio(d.filePath(QStringLiteral("ANA_ALU.TXT")), "RSS|\r\n");
  scriviFileScambio(d.filePath(QStringLiteral("ana_gen.txt")), "\r\n");
  scriviFileScambio(d.filePath(QStringLiteral("Cur_Alu.txt")), "");
  scriviFileScambio(d.filePath(QStringLiteral("testata.TXT")), "\r\n2024|IC|x|y|\r\n");
  c = Esamina_Cartella(d.path());
  EXPECT_TRUE(c.qualcuno());
  // The path keeps the name as it stands on disk, not the one from Nome_File_Scambio, so the file
  // can also be opened where the file system tells upper from lower case.
  EXPECT_EQ(QFileInfo(c.percorso[File_Alunni]).fileName(), QStringLiteral("ANA_ALU.TXT"));
  EXPECT_FALSE(c.mancante[File_Alunni]);
  EXPECT_TRUE(c.mancante[File_Tutori]) << "one empty line only";
  EXPECT_TRUE(c.mancante[File_Curricoli]) << "zero length";
  EXPECT_FALSE(c.mancante[File_Testata]) << "an empty first line with more after it";
  EXPECT_EQ(QFileInfo(c.percorso[File_Testata]).fileName(), QStringLiteral("testata.TXT"));
}

// The export's lines, from rows made for the test in the demo database.
class ScrittoriScambio : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    db().execute(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) VALUES "
        "('0901', 'CITTÀ DI PROVA', 'PG', 'Z901')"));
    // Has no province and no cadastral code, to show a place filled in only in part. As the
    // student's residence it comes out as "0902||PARZIALE", while the birthplace comes out as
    // "0901|Z901|CITTÀ DI PROVA".
    db().execute(QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc) VALUES ('0902', 'PARZIALE')"));
    db().execute(QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES ('0901', 'FRAZIONE|UNO')"));
    db().execute(QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cf, fs_alu_cogn, fs_alu_nome, fs_alu_sex, "
        "fs_alu_cn_id, fd_alu_dtn, fs_alu_citt_id, fs_alu_com_id, fs_alu_cap, fs_alu_indi, fs_alu_fraz_id, "
        "fs_alu_tel, fs_alu_annot) VALUES ('99000001', '0001', 'PRVSTD09A01Z901X', 'PROVA ', 'STUDENTE', 'M', "
        "'0901', '2009-01-01', '100', '0902', '06100', ' VIA ROMA 1', '0901', '075', ?)"),
        {QStringLiteral("riga uno\r\nriga due")});
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  void tutore(const QString& id, const QString& cf, const QString& cognome) {
    db().execute(QStringLiteral("INSERT INTO tb_alu_tut (fs_tut_cod_id, fs_tut_cf, fs_tut_cogn, fs_tut_nome, "
                                "fs_tut_viv, fs_tut_cn_id) VALUES (?, ?, ?, 'NOME', '0', '0901')"),
                 {id, cf, cognome});
  }
  // Ties a tutor to student 99000001. Kinship and `pp` are variants so that a test can store Null;
  // the home flag is fixed at 1 and the last flag at Null, which settles the last two digits of
  // the tie code at "10".
  void legame(const QString& tutore, const QVariant& parentela, const QVariant& pp = QStringLiteral("1")) {
    db().execute(QStringLiteral("INSERT INTO tb_alu_fam (fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par, fs_fam_flg_pp, "
                                "fs_fam_flg_dom, fs_fam_com) VALUES ('99000001', ?, ?, ?, '1', NULL)"),
                 {tutore, parentela, pp});
  }
};

TEST_F(ScrittoriScambio, RigaDelloStudente) {
  platform::db::Recordset alu =
      db().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = '99000001'"));
  int sostituiti = 0;
  const QString riga = Riga_Alunno(ambiente(), alu, sostituiti);
  const QStringList campi = riga.split(QLatin1Char('|'));
  // The 35 fields each end with a bar, so the split gives 36 pieces, the last one empty. Student
  // positions start at 1, so position 4 is piece 3.
  ASSERT_EQ(campi.size(), 36) << riga.toStdString();
  EXPECT_TRUE(riga.endsWith(QLatin1Char('|')));
  // Values go untrimmed; the civil state Null goes as "0"; a place without a cadastral code gives
  // its name alone; a line break in the notes becomes blanks.
  EXPECT_EQ(riga, QStringLiteral("PRVSTD09A01Z901X|99000001|PROVA |STUDENTE|M||0901|Z901|CITTÀ DI PROVA|01/01/2009|100|0|"
                                 "0902||PARZIALE|06100|| VIA ROMA 1|0901|FRAZIONE/UNO|075||||riga uno  riga due|||||||||||"));
  // One for the bar in the hamlet's name and one for the notes, where the carriage return and line
  // feed become two blanks but count as a single changed value.
  EXPECT_EQ(sostituiti, 2);
}

TEST_F(ScrittoriScambio, LegamiNellOrdineDeiPosti) {
  tutore(QStringLiteral("00000011"), QStringLiteral("CFPADRE"), QStringLiteral("PADRE UNO"));
  tutore(QStringLiteral("00000012"), QStringLiteral("CFZIO"), QStringLiteral("ZIO"));
  tutore(QStringLiteral("00000013"), QStringLiteral("CFNONNO"), QStringLiteral("NONNO"));
  tutore(QStringLiteral("00000014"), QStringLiteral("CFPADRE2"), QStringLiteral("PADRE DUE"));
  tutore(QStringLiteral("00000015"), QString(), QStringLiteral("SENZA CF"));
  legame(QStringLiteral("00000012"), 5);
  legame(QStringLiteral("00000011"), 0);
  legame(QStringLiteral("00000013"), QVariant(), QVariant());  // Null kinship and flag
  legame(QStringLiteral("00000015"), 1);
  legame(QStringLiteral("00000014"), 0);  // the later father takes the place of the first
  legame(QStringLiteral("00000099"), 2);  // no such tutor
  int sostituiti = 0;
  const QStringList righe = Righe_Tutori(ambiente(), QStringLiteral("99000001"), sostituiti);
  // Six ties give three lines: the second father replaces the first, and both the tutor without a
  // tax code and the tie to a tutor that doesn't exist are left out. The lines follow kinship, not
  // insertion: the uncle was tied first but comes after the father.
  ASSERT_EQ(righe.size(), 3);
  const auto campo = [&](int riga, int pos) { return righe.at(riga).split(QLatin1Char('|')).at(pos); };
  EXPECT_EQ(campo(0, 1), QStringLiteral("CFPADRE2"));
  EXPECT_EQ(campo(0, 22), QStringLiteral("0110"));
  EXPECT_EQ(campo(1, 1), QStringLiteral("CFZIO"));
  EXPECT_EQ(campo(1, 22), QStringLiteral("5110"));
  EXPECT_EQ(campo(2, 1), QStringLiteral("CFNONNO"));
  // The code joins kinship and three flags, with 9 for a Null kinship and 0 for a Null flag. Here
  // Null, Null, 1, Null gives 9010; the uncle's 5, 1, 1, Null gives 5110.
  EXPECT_EQ(campo(2, 22), QStringLiteral("9010"));
  for (const QString& r : righe) {
    EXPECT_EQ(r.count(QLatin1Char('|')), 23) << r.toStdString();
    EXPECT_TRUE(r.startsWith(QStringLiteral("99000001|")));
  }
  EXPECT_EQ(campo(1, 6), QStringLiteral("Z901"));
  EXPECT_EQ(campo(1, 7), QStringLiteral("CITTÀ DI PROVA"));
  EXPECT_EQ(campo(1, 21), QStringLiteral("0"));
}

TEST_F(ScrittoriScambio, AnniDelCurricolo) {
  const auto anno = [&](const char* as, const QVariant& classe, const char* scuola) {
    db().execute(QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_alu_id, fs_sit_progr, fs_sit_sc_id, fs_sit_as, "
                                "fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fi_sit_vltiscr, "
                                "fs_sit_flg_Priv, fs_sit_flg_ass, fs_sit_flg_gs, fs_sit_flg_me, fs_sit_flg_act, "
                                "fs_sit_flg_dme, fs_sit_pre_scu, fs_sit_post_scu, fd_sit_dt_iscr, fs_sit_att3) "
                                "VALUES ('99000001', ?, ?, ?, ?, 'ZZ', 1, ' A ', 1, '0', '1', '0', '1', '1', '0', '0', "
                                "'0', '2009-09-15', 'TEATRO')"),
                 {QString::fromLatin1(as).right(2), QString::fromLatin1(scuola), QString::fromLatin1(as), classe});
  };
  // Inserted before 2009 so that the order of the lines checked below can't come from the order of
  // insertion.
  anno("2010", QStringLiteral("ZZA2"), "0001");
  anno("2009", QStringLiteral("ZZA1"), "0001");
  anno("2011", QVariant(), "0001");           // no class: no line
  anno("2012", QStringLiteral("ZZA3"), "0002");  // another school
  int sostituiti = 0;
  const QStringList righe = Righe_Curricolo(ambiente(), QStringLiteral("99000001"), QStringLiteral("0001"), sostituiti);
  // Of the four years only 2009 and 2010 remain: 2011 has no class, and 2012 belongs to school
  // 0002 while the call asks for 0001.
  ASSERT_EQ(righe.size(), 2);
  // Positions 2 and 3 trimmed; the third activity at 43; a course without a row has no description.
  const QString atteso = QStringLiteral("99000001|2009|1|A|1|15/09/2009|||ZZ|||0||||||||||ZZA1|1|0|1|1|||||||||0|0|0||||"
                                        "|||TEATRO|||||||");
  EXPECT_EQ(righe.at(0).toStdString(), atteso.toStdString());
  EXPECT_EQ(righe.at(0).count(QLatin1Char('|')), 50);
  EXPECT_TRUE(righe.at(1).startsWith(QStringLiteral("99000001|2010|")));
}

// Citizenship and living status are optional in VOVED: a Null is an empty position, with no box.
TEST_F(ScrittoriScambio, NullFacoltativiSonoPosizioniVuote) {
  db().execute(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_citt_id = NULL WHERE fs_alu_id = '99000001'"));
  platform::db::Recordset alu =
      db().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = '99000001'"));
  int sostituiti = 0;
  const QString riga = Riga_Alunno(ambiente(), alu, sostituiti, Mostra_Errore_Campo(ambiente()));
  // Piece 10 is position 11, the citizenship. The bar count that follows shows the empty field
  // still holds its place, so later values don't move.
  EXPECT_EQ(riga.split(QLatin1Char('|')).at(10), QString());
  EXPECT_EQ(riga.count(QLatin1Char('|')), 35);
  alu.close();
  tutore(QStringLiteral("00000011"), QStringLiteral("CFPADRE"), QStringLiteral("PADRE UNO"));
  legame(QStringLiteral("00000011"), 0);
  // Without a WHERE this clears the column for every tutor in the test's database; only 00000011
  // is tied to the student.
  db().execute(QStringLiteral("UPDATE tb_alu_tut SET fs_tut_viv = NULL"));
  const QStringList righe =
      Righe_Tutori(ambiente(), QStringLiteral("99000001"), sostituiti, Mostra_Errore_Campo(ambiente()));
  ASSERT_EQ(righe.size(), 1);
  EXPECT_EQ(righe.at(0).split(QLatin1Char('|')).at(21), QString()) << righe.at(0).toStdString();
  EXPECT_EQ(righe.at(0).count(QLatin1Char('|')), 23);
  // Both writers were given Mostra_Errore_Campo, so an empty list shows that neither Null was
  // reported as an error.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ScrittoriScambio, NullDoveServeUnValore) {
  // Must come before the query, because the writer takes the name from the recordset it is given.
  db().execute(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_nome = NULL WHERE fs_alu_id = '99000001'"));
  platform::db::Recordset alu =
      db().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = '99000001'"));
  int sostituiti = 0;
  // The message counts fields from 1, so the name is field 4 here and piece 3 in the split below.
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato un errore sul campo  4 della Sub Export_da_Anagrafe_Alunni"
                                              ".L'elaboraz.ne riprende dal campo successivo:\n\r94-"));
  const QString riga = Riga_Alunno(ambiente(), alu, sostituiti, Mostra_Errore_Campo(ambiente()));
  EXPECT_EQ(riga.split(QLatin1Char('|')).at(3), QString());
  // After the box the writer goes on with the next field: the name stays empty, but the line still
  // has all its 35 bars.
  EXPECT_EQ(riga.count(QLatin1Char('|')), 35);
  EXPECT_EQ(host().messages().at(0).style, mb::Critical);
}

}  // namespace
