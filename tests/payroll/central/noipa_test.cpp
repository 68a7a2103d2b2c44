/*
 * Checks the XML payment file built from a header and its rows, for accessory pay and for
 * salaries. Fixed inputs go through componi, and the resulting bytes are checked twice:
 * verificaIndipendente recomputes line count, element count and total from the text itself, and
 * comeAtteso compares them with a stored reference. Other tests cover amount and qualification
 * conversion, the shipped vocabulary, the writing to disk and rows made from mutated text. The
 * header totals and counts are typed by hand and must agree with the rows they are paired with.
 */
#include "payroll/central/noipa_cu.h"
#include "payroll/central/capitoli_cu.h"

#include "support/ambiente_prova.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {
namespace noipa_test {

namespace cu = payroll::cedolino_unico;
using returns::monthly::Vocabolario_Emens;

const QString Cartella_Dati = QStringLiteral(BRONDAL_TEST_DATA "/payroll/noipa/");

Vocabolario_Emens vocabolarioProva() {
  return Vocabolario_Emens::Leggi_Cedolino_Unico(Cartella_Dati + QStringLiteral("Elementi_prova.txt"));
}

// A file that cannot be opened reads as empty, so a missing reference shows up as a mismatch with
// the composed bytes.
QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of the reference of a supply-teacher row.
QString riferimento(const QString& prot, const QString& nomina, const QString& qualifica, const QString& inizio,
                    const QString& fine) {
  // Fields are found by position, hence the padding: the qualification sits at offsets 19 and 20,
  // after 1 + 6 + 1 + 10 + 1 characters. leftJustified does not cut, so a longer value would shift
  // all that follows.
  return QStringLiteral("|") + prot.leftJustified(6) + QStringLiteral("|") + nomina.leftJustified(10) +
         QStringLiteral("|") + qualifica.leftJustified(2) + QStringLiteral("|") + inizio.leftJustified(10) +
         QStringLiteral("|") + fine.leftJustified(10) + QStringLiteral("| 1| 0|   18|N|") +
         QString(66, QLatin1Char(' ')) + QStringLiteral("    3");
}

cu::Testata_NoiPA testataA() {
  cu::Testata_NoiPA t;
  t.cod_ente = QStringLiteral("0022");
  t.uff_resp = QStringLiteral("RM");
  t.uff_serv = QStringLiteral("A1B2");
  t.capitolo = QStringLiteral("2155");
  t.piano = QStringLiteral("05");
  t.compenso = QStringLiteral("A006");
  t.nome_file = QStringLiteral("marzo.xml");
  t.oggetto = QStringLiteral("Fondo");
  t.tp_tass = QStringLiteral("TC");
  t.cod_sottoc = QStringLiteral("0001");
  t.dt_inizio = QStringLiteral("01/03/2024");
  t.dt_fine = QStringLiteral("31/03/2024");
  // Must match righeA: 1.000,00 + 300 + 50 = 1.350,00, in three elements.
  t.totale = QStringLiteral("1.350,00");
  t.elementi = 3;
  return t;
}

QList<cu::Riga_NoiPA> righeA() {
  cu::Riga_NoiPA a{.codice_fiscale = QStringLiteral("RSSMRA70A01H501U"), .importo = QStringLiteral("1.000,00")};
  cu::Riga_NoiPA b{.codice_fiscale = QStringLiteral("BNCNNA80A41H501X"), .importo = QStringLiteral("300")};
  cu::Riga_NoiPA c{.codice_fiscale = QString(), .importo = QStringLiteral("50")};
  return {a, b, c};
}

cu::Testata_NoiPA testataS() {
  cu::Testata_NoiPA t = testataA();
  t.stipendi = true;
  t.compenso.clear();
  t.cod_sottoc.clear();
  // A name of blanks counts as no name. With the object empty too, the header takes 7 lines;
  // giving both makes it 9.
  t.nome_file = QStringLiteral("  ");
  t.oggetto.clear();
  t.capitolo = QStringLiteral("2154");
  t.piano = QStringLiteral("07");
  t.des_col7 = QStringLiteral("0999");
  t.des_col8 = QStringLiteral("0777");
  // Must match righeS: 1.340,50 + 900 = 2.240,50. The elements are the non-zero quantities and not
  // the rows, so 5 + 2 = 7.
  t.totale = QStringLiteral("2.240,50");
  t.elementi = 7;
  return t;
}

QList<cu::Riga_NoiPA> righeS() {
  cu::Riga_NoiPA a;
  a.codice_fiscale = QStringLiteral("RSSMRA70A01H501U");
  // Eight columns, of which 1.200,00, 25,5, 100, 10 and 5 are non-zero. The "0" and the empty
  // texts produce no element, which is why the tests pass 5 for this row.
  a.quantita = {QStringLiteral("1.200,00"), QStringLiteral("0"), QStringLiteral("25,5"), QStringLiteral("100"),
                QString(), QString(), QStringLiteral("10"), QStringLiteral("5")};
  a.importo = QStringLiteral("1.340,50");
  a.nota = riferimento(QStringLiteral("4521"), QStringLiteral("02/09/2024"), QStringLiteral("K3"),
                       QStringLiteral("05/09/2024"), QStringLiteral("30/09/2024"));
  cu::Riga_NoiPA b;
  b.codice_fiscale = QStringLiteral("BNCNNA80A41H501X");
  b.quantita = {QStringLiteral("800"), QStringLiteral("100"), QString(), QString(),
                QString(), QString(), QString(), QString()};
  b.importo = QStringLiteral("900");
  b.nota = riferimento(QStringLiteral("77"), QStringLiteral("01/09/2024"), QStringLiteral("K0"),
                       QStringLiteral("01/09/2024"), QStringLiteral("15/09/2024"));
  return {a, b};
}

// The file made from a header and rows, the rows whose qualification was refused.
QByteArray componi(const Vocabolario_Emens& v, const cu::Testata_NoiPA& t, const QList<cu::Riga_NoiPA>& righe,
                   QList<int>* qualifiche = nullptr) {
  // The callback receives the number of a row whose qualification has no conversion. It is
  // collected when the caller passes a list and ignored otherwise.
  cu::File_NoiPA file(v, [qualifiche](int riga) {
    if (qualifiche) *qualifiche << riga;
  });
  file.apri(t);
  for (const cu::Riga_NoiPA& r : righe) file.riga(r);
  // The closing lines as chiudi adds them, without writing.
  QByteArray b = file.contenuto();
  const int sezione = t.stipendi ? returns::monthly::Tabella_Cu_Stipendi : returns::monthly::Tabella_Cu_Accessori;
  // The inner element (003, level 1) is closed before the outer one (002, level 0).
  // IlFileVieneMessoAlPostoSoloIntero holds the output of chiudi against the same reference, so
  // these lines must stay equal to what chiudi adds.
  for (const auto& [codice, livello] : {std::pair{"003", 1}, {"002", 0}})
    b += cu::Crea_Riga_XML(v, sezione, QString::fromLatin1(codice), cu::Tag_Xml_Chiusura, livello).toLatin1() + "\r\n";
  return b;
}

void xmlValido(const QByteArray& xml) {
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
  xmllint.write(xml);
  // xmllint reads standard input until it ends, so without closing the channel the wait below
  // would run into its timeout. The program has to be installed: if it cannot start,
  // waitForFinished returns false and the check fails.
  xmllint.closeWriteChannel();
  ASSERT_TRUE(xmllint.waitForFinished());
  EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

QStringList valori(const QString& testo, const QString& elemento) {
  QStringList v;
  // Matches elements that hold text alone, since the capture stops at the first "<". An empty
  // element is returned as an empty string, so it still counts.
  const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(elemento));
  for (auto it = re.globalMatch(testo); it.hasNext();) v << it.next().captured(1);
  return v;
}

// What a file of the test vocabulary must be, recomputed from the file alone but for the shape of
// its rows: `colonne` the non-zero salary columns of each row (run mode "S").
void verificaIndipendente(const QByteArray& b, bool stipendi, int righeTestata, int righe,
                          const QList<int>& colonne = {}) {
  for (const char c : b) ASSERT_LT(static_cast<unsigned char>(c), 128u);
  ASSERT_TRUE(b.endsWith("\r\n"));
  // The final CR LF is cut off before splitting, so the last line alone has no CR. It is
  // recognised by address, because its text may equal that of another line.
  const QList<QByteArray> linee = b.chopped(2).split('\n');
  for (const QByteArray& l : linee) {
    ASSERT_TRUE(l.endsWith('\r') || (&l == &linee.back()));
    EXPECT_EQ(l.count('\r'), &l == &linee.back() ? 0 : 1);
  }
  qsizetype attese = 0;
  // Accessory files have 14 header lines, 5 per row and 2 closing lines: three rows give 31. A
  // salary row takes 8 lines plus 4 per non-zero column, so columns {5, 2} under a 7-line header
  // give 7 + 2 + 28 + 16 = 53.
  if (!stipendi) {
    attese = 14 + 5 * righe + 2;
  } else {
    attese = righeTestata + 2;
    for (const int n : colonne) attese += 8 + 4 * n;
  }
  EXPECT_EQ(linee.size(), attese);
  const QString testo = QString::fromLatin1(b);
  const QStringList numero = valori(testo, QStringLiteral("Numero"));
  const QStringList totale = valori(testo, QStringLiteral("Totale"));
  ASSERT_EQ(numero.size(), 1);
  ASSERT_EQ(totale.size(), 1);
  // The declared number counts Voce blocks for salaries, one per non-zero column, and Riga blocks
  // for accessory pay, one per row. The indentation is part of the searched text, so a change of
  // level breaks the count.
  const QString blocco = stipendi ? QStringLiteral("        <Voce>") : QStringLiteral("        <Riga>");
  EXPECT_EQ(numero.front().toInt(), testo.count(blocco));
  double somma = 0;
  for (const QString& imp : valori(testo, QStringLiteral("Importo"))) {
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d$")).match(imp).hasMatch()) << imp.toStdString();
    somma += imp.toDouble();
  }
  // Half a cent covers ordinary sums of two-decimal amounts. The relative part is for the mutated
  // rows, whose amounts can be so large that double rounding alone exceeds half a cent.
  EXPECT_NEAR(somma, totale.front().toDouble(), 0.005 + std::abs(somma) * 1e-12);
  if (stipendi) {
    // The codes Converte_Qualifica_CU can give, plus the empty text left by a refused one. KT10 is
    // not among them.
    const QStringList ammesse{QString(), QStringLiteral("KT01"), QStringLiteral("KT02"), QStringLiteral("KT03"),
                              QStringLiteral("KT04"), QStringLiteral("KT05"), QStringLiteral("KT06"),
                              QStringLiteral("KT07"), QStringLiteral("KT08"), QStringLiteral("KT09"),
                              QStringLiteral("KT11")};
    for (const QString& q : valori(testo, QStringLiteral("Qualifica"))) EXPECT_TRUE(ammesse.contains(q)) << q.toStdString();
  }
  xmlValido(b);
}

void comeAtteso(const QByteArray& b, const QString& nome) {
  const QString percorso = Cartella_Dati + nome;
  // With this variable set the reference is rewritten from the bytes under test, so the comparison
  // below then holds by construction. The file is closed at the end of the block, before it is
  // read back.
  if (qEnvironmentVariableIsSet("BRONDAL_RIGENERA_ATTESI")) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  EXPECT_EQ(b, leggi(percorso)) << nome.toStdString();
}

TEST(NoiPA, IlFileDegliAccessoriDiTreRighe) {
  const Vocabolario_Emens v = vocabolarioProva();
  const QByteArray b = componi(v, testataA(), righeA());
  verificaIndipendente(b, false, 14, 3);
  comeAtteso(b, QStringLiteral("accessori.xml"));
}

TEST(NoiPA, IlFileDegliStipendiDaRigheComposteAMano) {
  const Vocabolario_Emens v = vocabolarioProva();
  QList<int> qualifiche;
  const QByteArray b = componi(v, testataS(), righeS(), &qualifiche);
  // Rows are numbered from 1. The second row has two non-zero columns but is reported a single
  // time.
  EXPECT_EQ(qualifiche, QList<int>{2});  // "K0", once, and its 016 empty
  verificaIndipendente(b, true, 7, 2, {5, 2});
  EXPECT_TRUE(b.contains("<Qualifica></Qualifica>"));
  EXPECT_TRUE(b.contains("<Qualifica>KT04</Qualifica>"));
  comeAtteso(b, QStringLiteral("stipendi.xml"));
}

TEST(NoiPA, UnOggettoConCaratteriDaConvertire) {
  const Vocabolario_Emens v = vocabolarioProva();
  cu::Testata_NoiPA t = testataS();
  t.nome_file = QStringLiteral("supplenze.xml");
  // Markup characters become entities and accented letters become the plain letter with an
  // apostrophe. The tab and the euro sign turn into one blank each, hence the two blanks before
  // the closing tag, and the file stays within ASCII.
  t.oggetto = QStringLiteral("Supplenze & recuperi <brevi> è già così\t€");
  const QByteArray b = componi(v, t, righeS());
  verificaIndipendente(b, true, 9, 2, {5, 2});
  EXPECT_TRUE(b.contains("<Oggetto>Supplenze &amp; recuperi &lt;brevi&gt; e' gia' cosi'  </Oggetto>"));
  comeAtteso(b, QStringLiteral("stipendi_oggetto.xml"));
}

TEST(NoiPA, UnElementoSenzaNomeLasciaUnaRigaVuota) {
  Vocabolario_Emens v = vocabolarioProva();
  // A code without a name must still take up its line, so that the line count does not change.
  // Splitting on the line feed leaves the CR, so the emptied line reads as "\r", once for each of
  // the three rows.
  v.Imposta(returns::monthly::Tabella_Cu_Accessori, QStringLiteral("017"), QString());
  const QList<QByteArray> con = componi(vocabolarioProva(), testataA(), righeA()).split('\n');
  const QList<QByteArray> senza = componi(v, testataA(), righeA()).split('\n');
  ASSERT_EQ(con.size(), senza.size());
  int diverse = 0;
  for (qsizetype i = 0; i < con.size(); ++i)
    if (con[i] != senza[i]) {
      ++diverse;
      EXPECT_TRUE(con[i].contains("<SottoComp>"));
      EXPECT_EQ(senza[i], QByteArray("\r"));
    }
  EXPECT_EQ(diverse, 3);
}

TEST(NoiPA, GliImportiELeQualifiche) {
  // Points are dropped as thousands separators and the comma starts the decimals, so "1.234,5"
  // gives 1234.50. Text that is no number gives 0.00, and "-0,001" rounds to zero without keeping
  // its sign.
  const std::pair<const char*, const char*> importi[] = {
      {"0", "0.00"},       {"1.234,5", "1234.50"}, {"-80", "-80.00"}, {" 12,345 ", "12.35"},
      {",5", "0.50"},      {"abc", "0.00"},        {"", "0.00"},      {"-0,001", "0.00"},
      {"99.999,99", "99999.99"}};
  for (const auto& [testo, atteso] : importi)
    EXPECT_EQ(cu::Formatta_Importo_XML(QString::fromUtf8(testo)), QString::fromLatin1(atteso)) << testo;
  // K6 and K8 share KT07, so the conversion cannot be reversed. Codes are case sensitive: "k1"
  // gives the empty text, as K0 does.
  const std::pair<const char*, const char*> qualifiche[] = {
      {"K1", "KT01"}, {"KC", "KT02"}, {"K2", "KT03"}, {"K3", "KT04"}, {"K4", "KT05"}, {"K5", "KT06"}, {"K6", "KT07"},
      {"K8", "KT07"}, {"K7", "KT08"}, {"KD", "KT09"}, {"K9", "KT11"}, {"K0", ""},     {"", ""},       {"k1", ""}};
  for (const auto& [codice, atteso] : qualifiche)
    EXPECT_EQ(cu::Converte_Qualifica_CU(QString::fromLatin1(codice)), QString::fromLatin1(atteso)) << codice;
  EXPECT_EQ(cu::Cartella_NoiPA(QStringLiteral("D:\\CU")), QStringLiteral("D:\\CU\\"));
  EXPECT_EQ(cu::Cartella_NoiPA(QStringLiteral("D:\\CU\\")), QStringLiteral("D:\\CU\\"));
}

// An unnamed code would leave a blank line in the file, so the shipped vocabulary is checked code
// by code: 001 to 018 for accessory pay, 002 to 021 without 013 for salaries. For the last check
// the shipped tag names are changed to those of the test vocabulary, because verificaIndipendente
// searches for Numero, Totale and Riga.
TEST(NoiPA, IlVocabolarioConsegnatoNominaOgniCodiceUsato) {
  const Vocabolario_Emens v = Vocabolario_Emens::Leggi_Cedolino_Unico(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  for (int c = 1; c <= 18; ++c)
    EXPECT_FALSE(v.Nome(returns::monthly::Tabella_Cu_Accessori, QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty()) << c;
  for (int c = 2; c <= 21; ++c)
    if (c != 13) {
      EXPECT_FALSE(v.Nome(returns::monthly::Tabella_Cu_Stipendi, QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty()) << c;
    }
  EXPECT_EQ(cu::Crea_Riga_XML(v, returns::monthly::Tabella_Cu_Accessori, QStringLiteral("001"), cu::Tag_Xml_Apertura, 0),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
  // The shipped names give sound files as well.
  verificaIndipendente(componi(v, testataA(), righeA()).replace("NumeroElementi", "Numero").replace("ImportoTotale", "Totale").replace("Compenso>", "Riga>"), false, 14, 3);
}

class FileNoiPA : public support::TestConAmbiente {};

// Follows one target path through its states: an older file, a composition given up with annulla,
// then the same object opened again and closed. The directory listing after chiudi shows that no
// working file stays beside the finished one.
TEST_F(FileNoiPA, IlFileVieneMessoAlPostoSoloIntero) {
  const Vocabolario_Emens v = vocabolarioProva();
  const QString cartella = QDir(prova.cartella()).filePath(QStringLiteral("cu"));
  ASSERT_TRUE(QDir().mkpath(cartella));
  const QString percorso = QDir(cartella).filePath(QStringLiteral("marzo.xml"));
  {
    QFile vecchio(percorso);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
  }
  cu::File_NoiPA file(v);
  file.apri(testataA());
  for (const cu::Riga_NoiPA& r : righeA()) file.riga(r);
  // Forgotten: the older file stays.
  file.annulla();
  EXPECT_EQ(leggi(percorso), QByteArray("vecchio"));
  file.apri(testataA());
  for (const cu::Riga_NoiPA& r : righeA()) file.riga(r);
  ASSERT_TRUE(file.chiudi(ambiente(), QStringLiteral("titolo"), percorso));
  EXPECT_EQ(leggi(percorso), leggi(Cartella_Dati + QStringLiteral("accessori.xml")));
  EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QStringLiteral("marzo.xml")});
  // A name that the file system cannot take fails, and leaves nothing behind.
  cu::File_NoiPA altro(v);
  altro.apri(testataA());
  EXPECT_ANY_THROW(altro.chiudi(ambiente(), QStringLiteral("titolo"), QDir(cartella).filePath(QStringLiteral("a|b.xml"))));
  EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QStringLiteral("marzo.xml")});
}

TEST(NoiPA, RigheDanneggiateDannoFileSani) {
  // The rows of a stored list as a damaged table may give them: the note, the quantities and the
  // amount made from mutated text.
  const Vocabolario_Emens v = vocabolarioProva();
  // One field per line: the note, eight quantities, the amount, then the object, empty until a
  // mutation puts text there. A mutation may add or remove line breaks and so shift the fields;
  // parti.value gives an empty text for those that are missing.
  const QByteArray sano = righeS().front().nota.toLatin1() + "\n1.200,00\n0\n25,5\n100\n\n\n10\n5\n1.340,50\n";
  support::Per_Ogni_Mutazione(support::Mutatore(sano), 300, [&](const support::Mutazione& m) {
    const QStringList parti = QString::fromLatin1(m.dati).split(QLatin1Char('\n'));
    cu::Riga_NoiPA r;
    r.codice_fiscale = parti.value(11);
    r.nota = parti.value(0);
    double totale = 0;
    int colonne = 0;
    for (size_t k = 0; k < 8; ++k) {
      r.quantita[k] = parti.value(qsizetype(k) + 1);
      const double q = cu::Formatta_Importo_XML(r.quantita[k]).toDouble();
      // A column counts by its unrounded value, while the total adds the rounded one. A quantity
      // of 0,001 thus still takes its lines in the file, with amount 0.00, and the sum of the
      // written amounts still equals the total.
      if (cu::Numero_Da_Testo(r.quantita[k]) != 0) ++colonne;
      if (cu::Numero_Da_Testo(r.quantita[k]) != 0) totale += q;
    }
    r.importo = parti.value(9);
    cu::Testata_NoiPA t = testataS();
    t.oggetto = parti.value(10);
    // The header takes amounts with a decimal comma. Left as "1340.50", the point would be read as
    // a thousands separator.
    t.totale = QString::number(totale, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    t.elementi = colonne;
    const QByteArray b = componi(v, t, {r});
    verificaIndipendente(b, true, t.oggetto.trimmed().isEmpty() ? 7 : 8, 1, {colonne});
  });
}

}  // namespace noipa_test
}  // namespace
