// The export of the staff exchange set: the three layouts against the host's columns, the lines
// written field by field, the files put in place, the selection.

#include "exchange/staff/esportazione.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/tracciati.h"
#include "platform/forms/host.h"
#include "prova_personale.h"
#include "voved/schema.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::staff;
using namespace prova_personale;

// Checks each field of the three layouts against the column it names: the column must exist in the
// schema and have the type and width that the field kind implies. A column changed on one side
// only fails here.
TEST(TracciatiPersonale, LarghezzeDalloSchema) {
  for (const Tracciato_Personale* t : {&Tracciato_Anagrafe(), &Tracciato_Servizi(), &Tracciato_Assenze()}) {
    const voved::Tabella* tab = voved::tabella(QString::fromLatin1(t->tabella));
    ASSERT_NE(tab, nullptr) << t->tabella;
    for (int i = 0; i < t->campi.size(); ++i) {
      const Campo_Personale& c = t->campi.at(i);
      // File name and position go into each failure text, since the same checks run over more than
      // a hundred fields.
      const std::string dove = Nome_File_Personale(t->file).toStdString() + " " + std::to_string(c.posizione);
      // The declared position must equal the index in the list. A field inserted in the middle
      // therefore means renumbering those after it.
      EXPECT_EQ(c.posizione, i) << dove;
      QStringList colonne{QString::fromLatin1(c.colonna)};
      // Two field kinds are written from several columns, so the single column name of the layout
      // gives way to the full set: three for the IBAN parts, two for the school year.
      if (c.tipo == Tipo_Campo::Iban) colonne = {"fs_dip_ib_copa", "fs_dip_ib_c1", "fs_dip_ib_c2"};
      if (c.tipo == Tipo_Campo::Anni) colonne = {"fs_scol_anno1", "fs_scol_anno2"};
      for (const QString& nome : colonne) {
        const voved::Colonna* col = tab->colonna(nome);
        ASSERT_NE(col, nullptr) << dove << " " << nome.toStdString();
        switch (c.tipo) {
          case Tipo_Campo::Data:
          case Tipo_Campo::Data_Richiesta: EXPECT_EQ(col->tipo, QStringLiteral("datetime")) << dove; break;
          case Tipo_Campo::Intero:
          case Tipo_Campo::Valore_Numerico: EXPECT_EQ(col->tipo, QStringLiteral("integer")) << dove; break;
          case Tipo_Campo::Decimale_Punto:
          case Tipo_Campo::Decimale_Virgola: EXPECT_TRUE(col->tipo.startsWith(QStringLiteral("numeric"))) << dove; break;
          case Tipo_Campo::Id_Origine: EXPECT_EQ(col->tipo, QStringLiteral("varchar(6)")) << dove; break;
          // The IBAN parts are checked against fixed widths, not against c.larghezza: 30 for the
          // column ending in c2, 2 for the other two.
          case Tipo_Campo::Iban:
            EXPECT_EQ(col->tipo,
                      QStringLiteral("varchar(%1)").arg(nome.endsWith(QStringLiteral("c2")) ? 30 : 2))
                << dove;
            break;
          // Text fields must be exactly as wide as their column. The school year also lands here,
          // so its width is that of one year column, not of the two joined.
          default: EXPECT_EQ(col->tipo, QStringLiteral("varchar(%1)").arg(c.larghezza)) << dove << " " << nome.toStdString();
        }
      }
    }
  }
  // These counts tie in with the lines built further down: 36 values and 5 empty ones make the 41
  // of the first file.
  EXPECT_EQ(Tracciato_Anagrafe().campi.size(), 41);
  EXPECT_EQ(Tracciato_Servizi().campi.size(), 43);
  EXPECT_EQ(Tracciato_Assenze().campi.size(), 21);
}

// The parts are cut at fixed places and trimmed, so "I -60-X" gives "I" and the blank form "  -
// -" gives three empty parts. A third part of two characters stays whole, while the 23 characters
// of a full BBAN come down to the first.
TEST(TracciatiPersonale, ParteIbanLettaPerPosizione) {
  struct Caso {
    const char* campo;
    QStringList parti;
  } casi[] = {
      {"IT-60-X", {"IT", "60", "X"}},
      {"IT-60-AB", {"IT", "60", "AB"}},
      // A whole BBAN where the CIN stands: its first character is the CIN.
      {"IT-60-X0542811101000000123456", {"IT", "60", "X"}},
      {"I -60-X", {"I", "60", "X"}},
      {"  -  -", {"", "", ""}},
      {"", {"", "", ""}},
  };
  for (const Caso& c : casi) EXPECT_EQ(Parti_Iban(QString::fromLatin1(c.campo)), c.parti) << c.campo;
}

// The separator also follows the last field, so a line holds as many bars as it has fields: "a"
// and "b" become "a|b|" and the line end.
QString riga(const QStringList& campi) {
  return campi.join(QLatin1Char('|')) + QStringLiteral("|\r\n");
}

QStringList vuoti(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString();
  return l;
}

// Each test starts from the staff rows that mettiPersonale inserts and writes to a temporary
// folder of its own, removed with the fixture. sel keeps its default values unless a test changes
// them.
class EsportazionePersonale : public support::TestConAmbiente {
 protected:
  void SetUp() override { mettiPersonale(ambiente().connessione()); }
  QString file(int f) const { return QDir(dir.path()).filePath(Nome_File_Personale(f)); }
  QTemporaryDir dir;
  Selezione_Personale sel;
};

TEST_F(EsportazionePersonale, LeRigheDeiTreFile) {
  // The result counts the employees exported, not the lines: 2 here, against two service lines and
  // three absence lines.
  ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 2);
  QStringList bianchi{"BNCNNA70C45G478X",
                      "000411",
                      "BIANCHI",
                      "ANNA",
                      "D",
                      "N",
                      "0",
                      "0001",
                      "",
                      "05/03/1970",
                      "1",
                      "0001",
                      "0",
                      "06121",
                      "",
                      "VIA ROMA 1",
                      "075111",
                      "0001",
                      "BPPIITRRXXX",
                      "06121",
                      "",
                      "VIA ROMA 1",
                      "",
                      "",
                      "",
                      "",
                      "anna@example.it",
                      "",
                      "F",
                      "001",
                      "",
                      "",
                      "05428",
                      "",
                      "",
                      "IT-60-X"};
  bianchi += vuoti(5);
  // The second employee differs only in the fields set below, so an index here is the field's
  // position in the layout.
  QStringList verdi = bianchi;
  verdi[0] = "VRDLCU80A01G478Y";
  verdi[1] = "000412";
  verdi[2] = "VERDI";
  verdi[3] = "LUCA";
  verdi[18] = "";
  verdi[26] = "";
  // Without an IBAN the field is not empty: it keeps its dashes with two blanks for each of the
  // first two parts, the form that Parti_Iban reads back as three empty parts.
  verdi[35] = "  -  -";
  EXPECT_EQ(QString::fromLatin1(leggiFile(file(File_Anagrafe))), riga(bianchi) + riga(verdi));

  QStringList s1{"000411", "01/09/2010", "30/06/2011", "", "01", "18.5", "0", "", "1", "PGIC81200X", "N01", "", "", "",
                 "", "0", "D1", "00001", "", "ORE / RIDOTTE", "2010/2011"};
  s1 += vuoti(7);
  // Lands at position 28, after 21 values and 7 empty ones. The 14 that follow bring the line to
  // its 43 fields.
  s1 << "N01";
  s1 += vuoti(14);
  QStringList s2 = s1;
  s2[1] = "01/09/2011";
  s2[2] = "";
  // A comma in a note passes unchanged, because the fields are divided by bars.
  s2[19] = "NOTA, CON VIRGOLA";
  // With one year alone the field holds just that year, without the slash seen in "2010/2011".
  s2[20] = "2010";
  s2[23] = "24000.25";
  EXPECT_EQ(QString::fromLatin1(leggiFile(file(File_Servizi))), riga(s1) + riga(s2));

  const QStringList a1{"000411", "05/03/2004", "07/03/2004", "TST1", "3", "100", "0", "0", "0", "0", "12", "P1",
                       "10/03/2004", "", "0", "0", "", "", "NOTA", "MALATTIA", "T1"};
  QStringList a2 = a1;
  a2[1] = a2[2] = "10/01/2005";
  a2[10] = a2[12] = a2[19] = "";
  QStringList a3 = a2;
  a3[0] = "000412";
  a3[1] = "01/02/2006";
  a3[2] = "03/02/2006";
  // The absences follow the order of the employees, and those of 000411 run by date: 2004 before
  // 2005.
  EXPECT_EQ(QString::fromLatin1(leggiFile(file(File_Assenze))), riga(a1) + riga(a2) + riga(a3));
  EXPECT_TRUE(host().messages().empty());
  // Just the three finished files may be in the folder, so a working file left behind would fail
  // here too.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) ==
              (QStringList{"Ana_Dip.txt", "Ass_Dip.txt", "Ser_Dip.txt"}));
}

TEST_F(EsportazionePersonale, UnNullDoveServeUnValoreSegnalatoEScrittoVuoto) {
  // The absence of 000412 is the third line of its file, index 2 below, and the note is the field
  // at position 18, the number that the message quotes.
  ambiente().connessione().execute(QStringLiteral("UPDATE tb_per_assdip SET fs_assdip_note = NULL WHERE fs_assdip_dip_id = '000412'"));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato un errore sul campo  18 della Sub Export_da_Assenze. "
                                              "L'elaboraz.ne riprende dal campo successivo:\n\r94-"));
  ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 2);
  const QList<QByteArray> righe = leggiFile(file(File_Assenze)).split('\n');
  EXPECT_EQ(righe.at(2).split('|').at(18), QByteArray());
  // The field is written empty but keeps its bar. With 21 bars the fields after it stay in their
  // places.
  EXPECT_EQ(righe.at(2).count('|'), 21);
}

TEST_F(EsportazionePersonale, SelezioneSenzaNessunoNonScriveFileEToglieIVecchi) {
  // Files of an earlier run stand in the folder. A selection that finds nobody must remove them,
  // or they could be taken for the result of this run.
  scriviFile(file(File_Anagrafe), "vecchio\r\n");
  scriviFile(file(File_Assenze), "vecchio\r\n");
  sel.tipoRicerca = 4;  // outside staff only: nobody here
  EXPECT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 0);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EsportazionePersonale, PilotataAnnullaTieneGliEsportatiPrima) {
  // In piloted mode a question comes up for an employee who meets the selection. Yes exports the
  // first and Cancel ends the run at the second.
  host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente BIANCHI ANNA soddisfa"));
  host().answerMessage(mb::Cancel, QStringLiteral("Il Dipendente VERDI LUCA soddisfa"));
  sel.pilotata = true;
  // Cancel does not undo what was accepted: the files are put in place with the one employee, her
  // two services and her two absences.
  EXPECT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 1);
  EXPECT_EQ(leggiFile(file(File_Anagrafe)).count('\n'), 1);
  EXPECT_EQ(leggiFile(file(File_Servizi)).count('\n'), 2);
  EXPECT_EQ(leggiFile(file(File_Assenze)).count('\n'), 2);
}

TEST(SelezionePersonale, FiltroPerCognomeCategoriaESospesi) {
  support::ScriptedHost host;
  struct Caso {
    const char* da;
    const char* a;
    int tipo;
    bool sospesi;
    const char* cognome;
    const char* docAta;
    const char* estr;
    const char* sosp;
    // With no final surname the initial one works as a prefix: ROSSI takes ROSSINI but not ROSSA.
    // A final "D" is compared over its own length, so DONATI passes although it sorts after "D".
    // An empty estr passes under types 3 and 4, and an empty sosp passes whether or not suspended
    // staff are asked for.
    int verdetto;
  } casi[] = {
      {"ROSSI", "", 3, false, "ROSSINI", "D", "N", "0", Verdetto_Tratta},
      {"ROSSI", "", 3, false, "ROSS", "D", "N", "0", Verdetto_Salta},
      {"ROSSI", "", 3, false, "ROSSA", "D", "N", "0", Verdetto_Salta},
      {"B", "D", 3, false, "BIANCHI", "D", "N", "0", Verdetto_Tratta},
      {"B", "D", 3, false, "DONATI", "D", "N", "0", Verdetto_Tratta},
      {"B", "D", 3, false, "ESPOSITO", "D", "N", "0", Verdetto_Salta},
      {"B", "D", 3, false, "ALBERTI", "D", "N", "0", Verdetto_Salta},
      {"", "", 1, false, "X", "A", "N", "0", Verdetto_Salta},
      {"", "", 2, false, "X", "A", "N", "0", Verdetto_Tratta},
      {"", "", 4, false, "X", "A", "", "0", Verdetto_Tratta},
      {"", "", 3, false, "X", "A", "", "0", Verdetto_Tratta},
      {"", "", 3, false, "X", "A", "S", "0", Verdetto_Salta},
      {"", "", 3, false, "X", "A", "N", "1", Verdetto_Salta},
      {"", "", 3, true, "X", "A", "N", "0", Verdetto_Salta},
      {"", "", 3, true, "X", "A", "N", "", Verdetto_Tratta},
      {"", "", 3, false, "X", "A", "N", "", Verdetto_Tratta},
  };
  for (const Caso& c : casi) {
    // Built anew for each case, because the filter writes into it: an empty final surname is
    // filled with the initial one, which the check below relies on.
    Selezione_Personale s{c.tipo, c.sospesi, c.da, c.a, false};
    EXPECT_EQ(Filtra_Selezioni(host, s, c.cognome, "MARIO", c.docAta, c.estr, c.sosp), c.verdetto)
        << c.da << "-" << c.a << " " << c.cognome;
    if (QByteArray(c.a).isEmpty()) {
      EXPECT_EQ(s.aCognome, QString::fromLatin1(c.da));
    }
  }
  // An initial value made of digits is filled to eight places unless it is zero, as "000" shows,
  // and a surname is trimmed and put in capitals. The final value "123" is left unfilled.
  EXPECT_EQ(Cognome_Iniziale_Lasciato("123"), QStringLiteral("00000123"));
  EXPECT_EQ(Cognome_Iniziale_Lasciato("palco "), QStringLiteral("PALCO"));
  EXPECT_EQ(Cognome_Iniziale_Lasciato("000"), QStringLiteral("000"));
  EXPECT_EQ(Cognome_Finale_Lasciato("123"), QStringLiteral("123"));
}

}  // namespace
