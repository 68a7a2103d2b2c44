// The school and class entries, the student lookup by tax code and by greatest id, and the exchange
// folder, on the small demo database.

#include "exchange/sidi_students/cartella_scambio.h"
#include "exchange/sidi_students/leggi_cf_alunno.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

namespace ss = exchange::sidi_students;
namespace mb = platform::mb;

// The tests that need the database or the settings derive from this fixture. A test arranges its
// rows or its folder setting through the two helpers first, then calls the function it checks,
// which reads that state through the same ambiente().
class ListeSidi : public support::TestConAmbiente {
 protected:
  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }
  // Writes the key that Prepara_Cartella_Scambio takes its path from. A test that doesn't call
  // this gets the default folder instead.
  void scriviCartella(const QString& valore) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("IMPORT EXPORT ALUNNI"),
                               QStringLiteral("Path_File_Import"), valore);
  }
};

// An entry is one text that carries five parts, so the separators " + ", " - " and " & " must stay
// the same in the function that builds it and in the one that takes it apart.
TEST(VoceClasse, TakenApartByPosition) {
  struct Caso {
    const char* voce;
    const char* anno;
    const char* sezione;
    const char* classe;
    const char* corso;
    const char* id;
  };
  // In "2AB + EE01 - PRIMARIA & 000012" the first character of the class gives the course year 2
  // and the rest the section AB. The id stays text, so 000012 keeps its zeros and 17 gains none.
  // An empty entry gives five empty parts.
  const Caso casi[] = {
      {"1B + 0004 - TEMPO PIENO & 17", "1", "B", "1B", "0004", "17"},
      {"2AB + EE01 - PRIMARIA & 000012", "2", "AB", "2AB", "EE01", "000012"},
      {"3 + MM01 -  & 9", "3", "", "3", "MM01", "9"},  // no section, no description
      {"", "", "", "", "", ""},
  };
  for (const Caso& c : casi) {
    const ss::Parti_Classe p = ss::Parti_Voce_Classe(QString::fromUtf8(c.voce));
    EXPECT_EQ(p.annoCorso, QString::fromUtf8(c.anno)) << c.voce;
    EXPECT_EQ(p.sezione, QString::fromUtf8(c.sezione)) << c.voce;
    EXPECT_EQ(p.classe, QString::fromUtf8(c.classe)) << c.voce;
    EXPECT_EQ(p.corso, QString::fromUtf8(c.corso)) << c.voce;
    EXPECT_EQ(p.idClasse, QString::fromUtf8(c.id)) << c.voce;
  }
  // The way back: the parts of the first case above, with its description, must build exactly the
  // text that was taken apart there.
  EXPECT_EQ(ss::Voce_Classe(QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("0004"),
                            QStringLiteral("TEMPO PIENO"), QStringLiteral("17")),
            QStringLiteral("1B + 0004 - TEMPO PIENO & 17"));
}

TEST_F(ListeSidi, SchoolsInCodeOrderAndTheSelectedOneByCode) {
  const ss::Scuole_Istituto s = ss::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("0004"));
  ASSERT_EQ(s.voci.size(), 5);
  EXPECT_EQ(s.voci.at(2), QStringLiteral("0003 - SCUOLA PRIMARIA - PRIMARIA \"GIOVANNI PASCOLI\""));
  // The index counts from zero: 0001 is at 0 and 0003 at 2, so 0004 is at 3. A code that is not in
  // the list gives -1 rather than the first school.
  EXPECT_EQ(s.selezionata, 3);
  EXPECT_EQ(ss::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("0009")).selezionata, -1);
  EXPECT_EQ(ss::Cerca_Scuola_Su_Lista(s.voci, QStringLiteral("0001")), s.voci.at(0));
  EXPECT_EQ(ss::Cerca_Scuola_Su_Lista(s.voci, QStringLiteral("0009")), QString());
}

TEST_F(ListeSidi, ClassesInCourseYearOrderThenTheEmptyEntry) {
  // The school's own classes go first, so that the count and the positions below depend on the
  // inserted rows alone.
  esegui(QStringLiteral("DELETE FROM tb_alu_classi WHERE fs_classi_sc_id = '0004'"));
  // The rows are inserted out of course-year order. 000031 is in year 2 and must move behind the
  // two of year 1, 000034 belongs to 2023 and must not appear, and 000033 names a course that
  // cannot be read.
  esegui(QStringLiteral("INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
                        "fs_classi_Sez, fs_classi_cso_id) VALUES ('0004', '2024', '000031', 2, 'A', 'EE02'), "
                        "('0004', '2024', '000032', 1, 'B', 'EE02'), ('0004', '2024', '000033', 1, 'A', 'XX99'), "
                        "('0004', '2023', '000034', 1, 'C', 'EE02')"));
  // The answer must be ready before the call, because the message about the course comes up while
  // the list is being read.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Corso"));
  const QStringList voci =
      ss::Leggi_Classi_Scuola(ambiente(), QStringLiteral("0004"), QStringLiteral("2024"), QStringLiteral("2025"));
  // Three classes of 2024 and the closing empty entry make four. 1B comes before 1A, so the
  // section does not decide the order within a course year.
  ASSERT_EQ(voci.size(), 4);
  EXPECT_TRUE(voci.at(0).startsWith(QStringLiteral("1B + EE02 - "))) << voci.at(0).toStdString();
  EXPECT_TRUE(voci.at(0).endsWith(QStringLiteral(" & 000032")));
  // A class whose course cannot be read stays in the list with an empty description, which leaves
  // two spaces between the dash and the ampersand.
  EXPECT_EQ(voci.at(1), QStringLiteral("1A + XX99 -  & 000033"));  // its course cannot be read
  EXPECT_TRUE(voci.at(2).startsWith(QStringLiteral("2A + EE02 - ")));
  EXPECT_EQ(voci.at(3), QString());
}

TEST_F(ListeSidi, NoClassesInTheYearSaysSoAndLeavesTheEmptyEntry) {
  host().answerMessage(
      mb::Ok, QStringLiteral("Per l'anno scolastico 2031/2032 non esistono classi associate alla Scuola 0003"));
  // With no class found the result is still a list of one empty text, not an empty list, so a
  // caller finds the same last entry in both cases.
  EXPECT_EQ(ss::Leggi_Classi_Scuola(ambiente(), QStringLiteral("0003"), QStringLiteral("2031"),
                                    QStringLiteral("2032")),
            QStringList{QString()});
  ASSERT_EQ(host().messages().size(), 1u);
  // The style holds the buttons in its low four bits and the icon in the next four. The mask 0xF0
  // leaves the icon alone for the comparison.
  EXPECT_EQ(host().messages().front().style & 0xF0, mb::Critical);
}

TEST_F(ListeSidi, WholeMinisterialCodeJoinsItsTwoParts) {
  // Gives school 0003 a second code, so that there are two parts to join. School 0005 is left as
  // it is and yields its single code PGMM812011.
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_mecd = 'PGEE81299A' WHERE fs_user_id = '0003'"));
  QString testo;
  EXPECT_TRUE(ss::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0003"), 4, testo));
  EXPECT_EQ(testo, QStringLiteral("PGEE812012PGEE81299A"));
  testo.clear();
  EXPECT_TRUE(ss::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0005"), 4, testo));
  EXPECT_EQ(testo, QStringLiteral("PGMM812011"));
  // A recognisable text shows that a failed lookup returns false without touching the caller's
  // string.
  testo = QStringLiteral("come era");
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
  EXPECT_FALSE(ss::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0099"), 4, testo));
  EXPECT_EQ(testo, QStringLiteral("come era"));
}

TEST_F(ListeSidi, StudentByTaxCodeAndTheNumericallyGreatestId) {
  esegui(QStringLiteral("DELETE FROM tb_alu_sit"));
  esegui(QStringLiteral("DELETE FROM tb_alu_alunni"));
  // 7 is neither of the two results, so the check on 1 proves that the call sets ok. Here 0 means
  // found and 1 means not found, the reverse of what the name suggests.
  int ok = 7;
  QString id = QStringLiteral("x"), scuola = QStringLiteral("y");
  ss::Leggi_CF_Alunno(ambiente(), ok, 1, QString(), id, scuola);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(id, QStringLiteral("x"));
  EXPECT_EQ(scuola, QStringLiteral("y"));

  // The ids have different widths on purpose: as numbers they are 9, 10, 123 and 99. The row with
  // the greatest has no tax code, which must not hide it when the search goes by id.
  esegui(QStringLiteral("INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cf) VALUES "
                        "('00000009', '0003', 'RSSMRA10A01G478Z'), ('00000010', '0005', 'BNCLRA11B41G478K'), "
                        "('123', '0004', NULL), ('00000099', NULL, 'VRDGPP12C03G478Q')"));
  ss::Leggi_CF_Alunno(ambiente(), ok, 1, QString(), id, scuola);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, QStringLiteral("123"));  // 123 is above 00000099, whatever the text order says
  EXPECT_EQ(scuola, QStringLiteral("0004"));

  // With 0 as the third argument the search goes by tax code, and both the id and the school of
  // the earlier search are overwritten.
  ss::Leggi_CF_Alunno(ambiente(), ok, 0, QStringLiteral("BNCLRA11B41G478K"), id, scuola);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, QStringLiteral("00000010"));
  EXPECT_EQ(scuola, QStringLiteral("0005"));

  // The id is set anew so that a value left from the search before cannot pass for an untouched
  // one.
  id = QStringLiteral("prima");
  ss::Leggi_CF_Alunno(ambiente(), ok, 0, QStringLiteral("XXXXXX00X00X000X"), id, scuola);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(id, QStringLiteral("prima"));

  // A student without a school: the error, his id, and the school as passed.
  scuola = QStringLiteral("come era");
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_CF_Alunno"));
  ss::Leggi_CF_Alunno(ambiente(), ok, 0, QStringLiteral("VRDGPP12C03G478Q"), id, scuola);
  // The missing school brings up a message, yet ok stays 0 because the student himself was found.
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(id, QStringLiteral("00000099"));
  EXPECT_EQ(scuola, QStringLiteral("come era"));

  // An id has eight digits: 124 is filled with zeros on the left, while 123456789 keeps its last
  // eight and becomes 23456789. Numero_Id_Alunno goes the other way and gives 0 for an empty text.
  EXPECT_EQ(ss::Id_Alunno(124), QStringLiteral("00000124"));
  EXPECT_EQ(ss::Id_Alunno(123456789), QStringLiteral("23456789"));
  EXPECT_EQ(ss::Numero_Id_Alunno(QStringLiteral("00000124")), 124);
  EXPECT_EQ(ss::Numero_Id_Alunno(QString()), 0);
}

TEST_F(ListeSidi, ExchangeFolderDefaultCreatedAndListed) {
  // No folder is set here, so the default applies. The path keeps its Windows form, and nativa is
  // the place on the running system that toNative maps it to.
  const ss::Cartella_Scambio c = ss::Prepara_Cartella_Scambio(ambiente());
  EXPECT_EQ(c.path, QStringLiteral("C:\\EXPORT\\ALUNNI\\"));
  ASSERT_TRUE(c.pronta);
  EXPECT_TRUE(QFileInfo(c.nativa).isDir());
  EXPECT_EQ(QDir::cleanPath(c.nativa), QDir::cleanPath(ambiente().percorsi().toNative(c.path)));
  // The files are empty, so the list can only go by name. The extension counts in either case,
  // .xlsx and .txt are left out, and a.xls comes first although b.XLS was created before it.
  for (const char* nome : {"b.XLS", "a.xls", "c.xlsx", "d.txt"}) {
    QFile f(c.nativa + QLatin1Char('/') + QString::fromLatin1(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(ss::Leggi_Lista_File_Xls(c), (QStringList{QStringLiteral("a.xls"), QStringLiteral("b.XLS")}));
  // A second preparation finds it there.
  EXPECT_TRUE(ss::Prepara_Cartella_Scambio(ambiente()).pronta);
}

TEST_F(ListeSidi, ExchangeFolderFromTheSettingsAndOneThatCannotBeMade) {
  const QString qui = prova.cartella() + QStringLiteral("/scambio/sidi/");
  scriviCartella(qui);
  ss::Cartella_Scambio c = ss::Prepara_Cartella_Scambio(ambiente());
  EXPECT_EQ(c.path, qui);
  EXPECT_TRUE(c.pronta);
  EXPECT_TRUE(QFileInfo(qui).isDir());

  // A file stands where a folder of the path should be.
  QFile ostacolo(prova.cartella() + QStringLiteral("/occupato"));
  // Opening for writing creates the file. A folder cannot be made beneath a plain file, so the
  // preparation fails on this path.
  ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
  ostacolo.close();
  scriviCartella(prova.cartella() + QStringLiteral("/occupato/alunni/"));
  c = ss::Prepara_Cartella_Scambio(ambiente());
  EXPECT_FALSE(c.pronta);
  // The list is empty for a folder that is not ready, so a caller can ask for it without checking
  // pronta first.
  EXPECT_TRUE(ss::Leggi_Lista_File_Xls(c).isEmpty());
  EXPECT_EQ(ss::Testo_Cartella_Non_Creata(c.path),
            QStringLiteral("Impossibile creare la cartella di scambio ") + prova.cartella() +
                QStringLiteral("/occupato/alunni/. Indicarne un'altra con il tasto <Parametri>."));
}

}  // namespace
