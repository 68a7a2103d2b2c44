// The frame of the EMENS and UniEmens files: the sequences of a run, their sender, company and
// totals sections, the whole-file rule, written with a test declaration in place of the real one.

#include "returns/monthly/scrittore_emens.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "prova_xml.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

// One step of a simulated scan: the kind of service and the employee's code in its short form. The
// database keys have eight digits, so "911" here stands for the row 00000911, and that longer form
// is what the written files show.
struct Chiamata {
  int TpSer;
  const char* dip;
};

// Each test changes `s` or `totali` from the common starting values, then builds its own writer
// over them and drives it with corsa. The writer usually lives in an inner block, so that its
// destructor has run, and its temporaries are gone, before the files are inspected.
class ScrittoreEmens : public support::TestConAmbiente {
 protected:
  ScrittoreEmens() {
    // The name holds an ampersand and apostrophes on purpose: an ampersand that reached a file
    // unescaped would make xmllint refuse it. The doubled quotes are SQL's way of writing one.
    esegui(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_mec, fs_user_tipo, fs_user_nome, fs_user_com_id, "
        "fs_user_cod_fis, fs_user_cap) VALUES ('IST901', 'PGIC90100X', 'ISTITUTO COMPRENSIVO D''ARTE & "
        "MESTIERI DI SANT''ANNA DEL BOSCO NELLA VALLE', '', 'C901', '90000000001', '06100')");
    esegui(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) VALUES "
        "('C901', 'PERUGIA', 'PG', 'G478')");
    // There is no row for 00000999: the test of the employee without personal data relies on its
    // absence.
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
        "('00000901', 'SEGRETI', 'SARA', 'SGRSRA70A41G478K'), "
        "('00000911', 'VERDI', 'LUCA', 'VRDLCU80A01G478Z'), "
        "('00000912', 'NERI', 'ANNA', 'NRENNA81B41G478Y'), "
        "('00000913', 'BLU', 'PIO', 'BLUPIO75C01G478X')");
    // The kind of job and the individual flag together choose folder and file name: 1 writes
    // EMENS/CO_03_2009.xml, 4 without the flag UniEMens/EMENS_CO_03_2009.xml, 4 with it
    // UniEMensInd/UniEmensInd_CP_CO_03_2009.xml.
    s.Tipo_Lavoro = 4;
    s.UniEmens_Ind = true;
    s.Composizione_Denuncia = QStringLiteral("CP");
    // The path mixes a slash with a trailing backslash, while file() looks for the result with
    // slashes alone. The writer must therefore convert the separators, or the files would not be
    // found.
    s.Path_Files = prova.cartella() + QStringLiteral("/EXPORT\\");
    // The month is an index from zero: 2 is March, and appears as 03 in the file names.
    s.Mese_Indice = 2;
    s.Anno_Sel = QStringLiteral("2009");
    s.Istituto = QStringLiteral("IST901");
    s.Mittente = QStringLiteral("901");
    s.Posizioni_Inps[0] = {QStringLiteral("5401234567"),
                           QStringLiteral("5400"),
                           QStringLiteral("11801"),
                           QString(),
                           QString(),
                           QString()};
    // The accessory position has no number in its first entry, so accessory staff go into the
    // ordinary file, under the ordinary position. Tests that put a number there get a separate CA
    // file.
    s.Posizioni_Inps[1] = {QString(), QStringLiteral("5500"), QString(), QString(), QString(), QString()};
    s.Codice_Ateco = QStringLiteral("852000");
    s.Tipo_Contribuzione = QStringLiteral("71");
    s.Cf_Brondal = QStringLiteral("01234567897");
    s.Cod_Fis_Scuola = QStringLiteral("80000000002");
    s.Titolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI");
    // The first index is the kind of staff, 3 being outside staff and 4 the sum of the kinds:
    // 1000.25 + 234.25 + 99 = 1333.5. A test that changes one row must keep in mind that the
    // amount due is row 4 less row 3.
    totali[0][5] = 1000.25;
    totali[1][5] = 234.25;
    totali[3][5] = 99;
    totali[4][5] = 1333.5;
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }

  // The scan's protocol: the first call of a sequence opens it, a declaration per call, then the
  // sequences that were opened closed in the order outside staff, ordinary, accessory.
  // `dopo`, when given, runs after each declaration with its place in `chiamate`.
  bool corsa(Scrittore_Emens& w, const QList<Chiamata>& chiamate, const std::function<void(int)>& dopo = {}) {
    // The test declaration must be set before the first call. It writes a small block, 036 for
    // outside staff and 054 for the others, with the employee's code inside, and takes the Elimina
    // choice from the writer it is handed, not from the fixture.
    w.Imposta_Denuncia([](Scrittore_Emens& sw, int TpSer, const QString& dip, Righe_Xml& r) {
      const QString tag = TpSer == Servizio_Esterni ? QStringLiteral("036") : QStringLiteral("054");
      r.Emens(tag, sw.scelte().Elimina ? Tag_Elimina : Tag_Apertura, 3);
      r.Emens(QStringLiteral("022"), Tag_Valore, 4, dip);
      r.Emens(tag, Tag_Chiusura, 3);
    });
    // Sequences already opened. Without this record a second employee of the same kind would open
    // the file again.
    std::set<int> aperte;
    for (int i = 0; i < chiamate.size(); ++i) {
      const Chiamata& c = chiamate[i];
      // The number of the sequence is also a valid kind of service, which lets the closing loop
      // pass it back as one. Kind 1 shares sequence 0 with kind 0; kind 2 has its own only when
      // the accessory position has a number.
      const int seq = c.TpSer == Servizio_Esterni ? 3 : Sequenza_Accessoria(w.scelte(), c.TpSer) ? 2 : 0;
      if (!aperte.count(seq)) {
        if (!w.Scrivi_Files_Emens(Record_Apertura, c.TpSer, {})) return false;
        aperte.insert(seq);
      }
      if (!w.Scrivi_Files_Emens(Record_Denuncia, c.TpSer, QString::fromLatin1(c.dip))) return false;
      if (dopo) dopo(i);
    }
    // A sequence that received no call was never opened and must not be closed. The accessory one
    // comes last, which the DMA list tests use to check that the list still finds the ordinary
    // file.
    for (int seq : {3, 0, 2})
      if (aperte.count(seq) && !w.Scrivi_Files_Emens(Record_Chiusura, seq, {})) return false;
    return true;
  }
  QString file(const char* relativo) const {
    return prova.cartella() + QStringLiteral("/EXPORT/") + QString::fromLatin1(relativo);
  }
  // The file against its golden copy and the independent checks.
  void confronta(const char* relativo, const char* golden) {
    // A file that cannot be read comes back as the text "<assente>", so a missing file shows up as
    // a difference in the comparison and not as an empty success.
    const QByteArray scritto = prova_xml::Leggi(file(relativo));
    const QByteArray atteso = prova_xml::Golden(QString::fromLatin1(golden));
    if (scritto != atteso) {
      // What was written, beside the system's temporary files, to compare by hand.
      QFile f(QDir::temp().filePath(QStringLiteral("uniemens_scritto_") + QString::fromLatin1(golden)));
      if (f.open(QIODevice::WriteOnly)) f.write(scritto);
    }
    EXPECT_EQ(scritto, atteso) << golden;
    // This also catches the case where both the written and the golden file are missing: the two
    // "<assente>" texts are equal, but do not end with CR LF.
    prova_xml::ControllaStruttura(scritto);
  }
  // Searches the whole test folder, subfolders included, so a temporary left anywhere below it is
  // found.
  QStringList temporanei() const {
    QStringList t;
    QDirIterator it(prova.cartella(), {QStringLiteral("*.tmp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) t << it.next();
    return t;
  }

  Scelte_Emens s;
  Tabella_Totali_DM10 totali{};
  Vocabolario_Emens vocabolario = prova_xml::Vocabolario();
};

// Employee 912 comes twice, under kinds 1 and 0, and 913 is outside staff. A run therefore makes
// three declarations in the employees' file and one in the outsiders' file, and a count of persons
// instead of calls would give 2 and be noticed.
const QList<Chiamata> kChiamate = {{0, "911"}, {1, "912"}, {3, "913"}, {0, "912"}};

// The same content is expected from both kinds of job, under different folders and names. The
// EMENS files are held against the golden copies first, then serve as the model for the UniEmens
// ones.
TEST_F(ScrittoreEmens, EmensEUniEmensNonIndividualeUgualiNelContenuto) {
  s.Tipo_Lavoro = 1;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  confronta("EMENS/CO_03_2009.xml", "emens_CO_03_2009.xml");
  confronta("EMENS/CE_03_2009.xml", "emens_CE_03_2009.xml");
  s.Tipo_Lavoro = 4;
  s.UniEmens_Ind = false;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  EXPECT_EQ(QString::fromLatin1(prova_xml::Leggi(file("UniEMens/EMENS_CO_03_2009.xml"))).toStdString(),
            QString::fromLatin1(prova_xml::Leggi(file("EMENS/CO_03_2009.xml"))).toStdString());
  EXPECT_EQ(prova_xml::Leggi(file("UniEMens/EMENS_CE_03_2009.xml")),
            prova_xml::Leggi(file("EMENS/CE_03_2009.xml")));
  EXPECT_TRUE(temporanei().isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

// The totals of an individual file count the declaration calls for employees, and the
// contributions due are those of every kind less outside staff, made whole.
void ControllaTotali(const QByteArray& byte, int chiamate, double dovuti) {
  const QString n = QString::number(chiamate);
  EXPECT_EQ(prova_xml::Valore(byte, QStringLiteral("E157")), n);
  EXPECT_EQ(prova_xml::Valore(byte, QStringLiteral("E158")), n);
  EXPECT_EQ(prova_xml::Valore(byte, QStringLiteral("E160")), n);
  // The rounding is worked out here again, apart from the writer's function, so the two check each
  // other. A fraction above 0.499 goes up: 1234.5 gives 1235, while 1333.49 gives 1333.
  const double frazione = dovuti - std::floor(dovuti);
  const long intero = long(std::floor(dovuti)) + (frazione > 0.499 ? 1 : 0);
  EXPECT_EQ(prova_xml::Valore(byte, QStringLiteral("E161")), QString::number(intero));
}

TEST_F(ScrittoreEmens, IndividualeCompleta) {
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
    // The three calls for kinds 0, 1 and 0; the outsider's call is not counted.
    EXPECT_EQ(w.Nr_Denunce_Emens(), 3);
  }
  confronta("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml", "ind_CP_CO_03_2009.xml");
  confronta("UniEMensInd/UniEmensInd_CE_03_2009.xml", "ind_CP_CE_03_2009.xml");
  // 1333.5 less the 99 of outside staff is 1234.5, which must be written as 1235.
  ControllaTotali(prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml")), 3, 1333.5 - 99);
}

// With composition FP the file holds the declarations but no totals section, whose element would
// be E154.
TEST_F(ScrittoreEmens, IndividualeSoloDenunceSenzaTotali) {
  s.Composizione_Denuncia = QStringLiteral("FP");
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  confronta("UniEMensInd/UniEmensInd_FP_CO_03_2009.xml", "ind_FP_CO_03_2009.xml");
  EXPECT_FALSE(prova_xml::Leggi(file("UniEMensInd/UniEmensInd_FP_CO_03_2009.xml")).contains("E154"));
}

// With composition FC the declarations are left out of the file, yet the calls must still be made:
// the totals section counts them, and 3 is expected although no E054 is written.
TEST_F(ScrittoreEmens, IndividualeSoloAziendaleContaLeChiamate) {
  s.Composizione_Denuncia = QStringLiteral("FC");
  // The 99 of outside staff is added so that 1333.49 remains after the subtraction. Its fraction
  // is under the threshold, so this case covers rounding down, where the complete file covers
  // rounding up.
  totali[4][5] = 1333.49 + 99;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  confronta("UniEMensInd/UniEmensInd_FC_CO_03_2009.xml", "ind_FC_CO_03_2009.xml");
  confronta("UniEMensInd/UniEmensInd_CE_03_2009.xml", "ind_FC_CE_03_2009.xml");
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_FC_CO_03_2009.xml"));
  EXPECT_FALSE(co.contains("E054"));
  ControllaTotali(co, 3, 1333.49);
}

// Once the accessory position has a number, the calls of kind 2 go to a CA file. The last two
// checks make sure that the ordinary file, open at the same time, keeps its own position's values.
TEST_F(ScrittoreEmens, PosizioneAccessoriaConFileProprio) {
  s.Posizioni_Inps[1][0] = QStringLiteral("5409999999");
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, {{0, "911"}, {2, "911"}, {2, "912"}}));
  }
  confronta("UniEMensInd/UniEmensInd_CP_CA_03_2009.xml", "ind_CP_CA_03_2009.xml");
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  prova_xml::ControllaStruttura(co);
  EXPECT_EQ(prova_xml::Valore(co, QStringLiteral("E121")), QStringLiteral("5400"));
  EXPECT_EQ(prova_xml::Valore(co, QStringLiteral("E093")), QStringLiteral("5401234567"));
}

TEST_F(ScrittoreEmens, MatricolaAccessoriaVuotaNelFileOrdinario) {
  // Ten blanks must count as no number at all, just like an empty string.
  s.Posizioni_Inps[1][0] = QStringLiteral("          ");
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // Only accessory calls are made, yet the ordinary file must be created, with the ordinary
    // position's 5400 and not the accessory 5500.
    ASSERT_TRUE(corsa(w, {{2, "911"}}));
  }
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  EXPECT_EQ(prova_xml::Valore(co, QStringLiteral("E121")), QStringLiteral("5400"));
  EXPECT_FALSE(QFileInfo::exists(file("UniEMensInd/UniEmensInd_CP_CA_03_2009.xml")));
}

TEST_F(ScrittoreEmens, EliminaDenuncia) {
  s.Elimina = true;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, {{0, "911"}, {3, "913"}}));
  }
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  // The three TABs are the level the declaration asked for, and the attribute must be on the
  // opening element alone of the block.
  EXPECT_TRUE(co.contains("\t\t\t<E054 Elimina=\"S\">\r\n"));
  EXPECT_TRUE(prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CE_03_2009.xml"))
                  .contains("\t\t\t<E036 Elimina=\"S\">\r\n"));
}

TEST_F(ScrittoreEmens, DipendenteSenzaAnagraficaEscluso) {
  // The writer is expected to tell the user of the missing person in a message that contains the
  // full code. The run goes on afterwards: the call for 999 still returns true, but is neither
  // counted nor written.
  host().answerMessage(mb::Ok, QStringLiteral("00000999"));
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, {{0, "911"}, {0, "999"}}));
    EXPECT_EQ(w.Nr_Denunce_Emens(), 1);
  }
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  prova_xml::ControllaStruttura(co);
  EXPECT_FALSE(co.contains("ERRORE"));
  EXPECT_FALSE(co.contains("999"));
  EXPECT_EQ(co.count("<E054>"), 1);
}

// A declaration with letters outside ASCII is written in the file's code page, one byte each, and
// those around it, plain ASCII, as they are.
TEST_F(ScrittoreEmens, DenunciaConLettereAccentateNelCodiceDelFile) {
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // This test makes the calls itself because corsa would replace this declaration with its own.
    // The text joins an accented capital, which Latin-1 also has, with the euro sign, which it
    // lacks, so a plain Latin-1 conversion would fail.
    w.Imposta_Denuncia([](Scrittore_Emens&, int, const QString& dip, Righe_Xml& r) {
      r.Emens(QStringLiteral("054"), Tag_Apertura, 3);
      r.Emens(QStringLiteral("022"), Tag_Valore, 4,
              dip.endsWith(QLatin1String("912")) ? QStringLiteral("NICOL\u00D2 \u20AC") : dip);
      r.Emens(QStringLiteral("054"), Tag_Chiusura, 3);
    });
    ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Apertura, 0, {}));
    for (const char* dip : {"911", "912", "913"})
      ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Denuncia, 0, QString::fromLatin1(dip)));
    ASSERT_TRUE(w.Scrivi_Files_Emens(Record_Chiusura, 0, {}));
  }
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  // In Windows-1252 the two letters are the single bytes D2 and 80; UTF-8 would give two and three
  // bytes. The structure check is not used here, as it refuses bytes outside ASCII.
  EXPECT_TRUE(co.contains(QByteArray("NICOL\xD2 \x80<")));
  EXPECT_TRUE(co.contains(QByteArray(">00000911<")));
  EXPECT_TRUE(co.contains(QByteArray(">00000913<")));
  EXPECT_EQ(co.count("<E054>"), 3);
}

TEST_F(ScrittoreEmens, ParteInpsDiUniEmensDma2ResteApertaPerLaLista) {
  s.Fase_UniEmens_Dma = 1;
  // The writer is not in an inner block because it must outlive the scan: the closing of the
  // document is a separate call on the same object.
  Scrittore_Emens w(ambiente(), vocabolario, s, totali);
  ASSERT_TRUE(corsa(w, kChiamate));
  // The employees' file waits under its temporary name, and the outsiders' file, whole, waits with
  // it: both go in place when the DMA part has ended.
  const QString co = file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml");
  EXPECT_FALSE(QFileInfo::exists(co));
  EXPECT_FALSE(QFileInfo::exists(file("UniEMensInd/UniEmensInd_CE_03_2009.xml")));
  // What is on disk must already be complete up to this point, though the document is still open:
  // closing the sequence has to write out any waiting declarations.
  const QByteArray parziale = prova_xml::Leggi(File_Temporaneo(co));
  EXPECT_TRUE(parziale.endsWith("\t\t</E148>\r\n"));
  ASSERT_TRUE(w.Chiudi_Documento_Inps());
  EXPECT_FALSE(QFileInfo::exists(File_Temporaneo(co)));
  // Closing adds just the two outer closing elements. Anything more would mean that text had still
  // been waiting in memory or was written twice.
  EXPECT_EQ(prova_xml::Leggi(co), parziale + "\t</E013>\r\n</E147>\r\n");
  confronta("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml", "ind_CP_CO_03_2009.xml");
  confronta("UniEMensInd/UniEmensInd_CE_03_2009.xml", "ind_CP_CE_03_2009.xml");
}

TEST_F(ScrittoreEmens, UnaCorsaInterrottaNonLasciaTemporanei) {
  s.Fase_UniEmens_Dma = 1;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // The scan succeeds but the document is never closed; the writer's destructor alone must
    // remove the temporaries.
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  EXPECT_TRUE(temporanei().isEmpty());
  // Neither the employees' file nor the outsiders' file, complete since the UniEmens part, is in place.
  EXPECT_FALSE(QFileInfo::exists(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml")));
  EXPECT_FALSE(QFileInfo::exists(file("UniEMensInd/UniEmensInd_CE_03_2009.xml")));
}

TEST_F(ScrittoreEmens, DiscoPienoAnnullatoLasciaIlFileDiPrima) {
  const QString co = file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml");
  // The folder is normally made by the writer, which has not run yet, and opening a file does not
  // create it.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(co).absolutePath()));
  {
    QFile f(co);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("denuncia di prima\r\n");
  }
  // The answers follow the order of the messages: first the disk question, where the user gives
  // up, then the notice that the file was not written.
  host().answerMessage(mb::Cancel, QStringLiteral("Disco"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato scritto"));
  // Starts true so that the later check can pass only if the run itself reported the failure.
  bool esito = true;
  {
    // Files may not grow past 200 bytes while this object lives. It is declared before the writer,
    // hence destroyed after it, so the writer also cleans up with the disk still full.
    support::DiscoPieno disco(200);
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    esito = corsa(w, kChiamate);
  }
  EXPECT_FALSE(esito);
  // The earlier file survives because writing goes to a temporary, which takes the final name only
  // on success.
  EXPECT_EQ(prova_xml::Leggi(co), QByteArray("denuncia di prima\r\n"));
  EXPECT_TRUE(temporanei().isEmpty());
  ASSERT_EQ(host().messages().size(), 2u);
  // The settings mix the two forms; the message names the file as this machine writes it.
  EXPECT_EQ(host().messages()[1].text, QStringLiteral("Il file <") + QDir::toNativeSeparators(co) +
                                           QStringLiteral("> non è stato scritto. Elaborazione interrotta."));
  EXPECT_EQ(host().messages()[1].title, s.Titolo);
}

TEST_F(ScrittoreEmens, DiscoPienoRiprovatoScriveIlFileIntero) {
  support::DiscoPieno disco(200);
  // The person frees the disk and tries again: the file is whole, without a doubled line.
  host().answerMessage(mb::Retry, QStringLiteral("Disco"), [&disco] { disco.libera(); });
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  confronta("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml", "ind_CP_CO_03_2009.xml");
}

TEST(ContributiDovuti, ArrotondatiAllIntero) {
  struct Caso {
    double tutti, esterni;
    const char* atteso;
  };
  // The case 1234.4995 tells this rounding from the usual one at a half: its fraction is above
  // 0.499, so it becomes 1235. In 1334.5 less 100 the subtraction comes before the rounding. Rows
  // 0 to 2 stay zero, which shows that the sum is taken from row 4.
  for (const Caso& c : {Caso{1234.5, 0, "1235"}, Caso{1234.49, 0, "1234"}, Caso{1234.4995, 0, "1235"},
                        Caso{1334.5, 100, "1235"}, Caso{0, 0, "0"}}) {
    Tabella_Totali_DM10 t{};
    t[4][5] = c.tutti;
    t[3][5] = c.esterni;
    EXPECT_EQ(Contributi_Dovuti_Emens(t), QString::fromLatin1(c.atteso)) << c.tutti;
  }
}

}  // namespace

namespace {

// The individual box and the composition left at their last values by an earlier UniEMens run do
// not change an EMENS or a non-individual file: each keeps its company blocks and declarations.
TEST_F(ScrittoreEmens, OpzioniIndividualiNonToccanoGliAltriFile) {
  s.Tipo_Lavoro = 1;
  // The individual flag is still true from the fixture. If the writer heeded FC for this kind of
  // job, the declarations would vanish and the golden copies would no longer match.
  s.Composizione_Denuncia = QStringLiteral("FC");
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
  }
  confronta("EMENS/CO_03_2009.xml", "emens_CO_03_2009.xml");
  confronta("EMENS/CE_03_2009.xml", "emens_CE_03_2009.xml");
}

}  // namespace

namespace {

// Every file of every kind of run, written with the vocabulary delivered with the program, is
// well-formed XML.
TEST_F(ScrittoreEmens, ConIlVocabolarioConsegnatoXmlBenFormato) {
  const Vocabolario_Emens consegnato =
      Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  // With a number of its own the accessory position yields a third file, and the calls below use
  // the four kinds, so the outsiders', ordinary and accessory files are all produced.
  s.Posizioni_Inps[1][0] = QStringLiteral("5409999999");
  struct Caso {
    int lavoro;
    bool individuale;
    const char* composizione;
  };
  // The runs share one export folder. The individual outsiders' file has no composition in its
  // name, so later runs replace it and the check after the loop sees the one from FC.
  for (const Caso& c : {Caso{1, false, "CP"}, Caso{4, false, "CP"}, Caso{4, true, "CP"}, Caso{4, true, "FP"},
                        Caso{4, true, "FC"}}) {
    s.Tipo_Lavoro = c.lavoro;
    s.UniEmens_Ind = c.individuale;
    s.Composizione_Denuncia = QString::fromLatin1(c.composizione);
    Scrittore_Emens w(ambiente(), consegnato, s, totali);
    ASSERT_TRUE(corsa(w, {{0, "911"}, {1, "912"}, {2, "911"}, {3, "913"}}));
  }
  // This counter hides the fixture's file() in the rest of the test. Its final check keeps an
  // empty folder from passing unnoticed.
  int file = 0;
  QDirIterator it(prova.cartella() + QStringLiteral("/EXPORT"), {QStringLiteral("*.xml")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    ++file;
    EXPECT_TRUE(prova_xml::XmlBenFormato(f)) << f.toStdString();
    prova_xml::ControllaStruttura(prova_xml::Leggi(f));
  }
  EXPECT_GT(file, 0);
}

// A long file whose disk fills half way. Tried again once the disk is freed, the file is the one
// a disk with room writes, without a doubled or a lost line; given up, the run stops and leaves
// neither the file nor its temporary.
TEST_F(ScrittoreEmens, DiscoPienoAMetaFile) {
  QList<Chiamata> molte;
  for (int i = 0; i < 8000; ++i) molte << Chiamata{0, i % 2 == 0 ? "911" : "912"};
  const QString co = file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml");
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, molte));
  }
  const QByteArray intero = prova_xml::Leggi(co);
  // One declaration takes 50 bytes (11 + 27 + 12 with line ends), so 8000 of them make about
  // 400000. More than 307200 are required, so that a limit of 153600 strikes before the middle and
  // not near the end.
  ASSERT_GT(intero.size(), 2 * 150 * 1024);
  EXPECT_EQ(intero.count("<E022>"), 8000);
  // Removed so that the next comparison cannot succeed on the file of the first run.
  ASSERT_TRUE(QFile::remove(co));

  {
    support::DiscoPieno disco(150 * 1024);
    host().answerMessage(mb::Retry, QStringLiteral("Disco"), [&disco] { disco.libera(); });
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, molte));
  }
  EXPECT_EQ(prova_xml::Leggi(co), intero);
  EXPECT_TRUE(temporanei().isEmpty());

  host().answerMessage(mb::Cancel, QStringLiteral("Disco"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato scritto"));
  ASSERT_TRUE(QFile::remove(co));
  bool esito = true;
  {
    support::DiscoPieno disco(150 * 1024);
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    esito = corsa(w, molte);
  }
  EXPECT_FALSE(esito);
  EXPECT_FALSE(QFileInfo::exists(co));
  EXPECT_TRUE(temporanei().isEmpty());
}

// The disk fills while a block of declarations waits in memory to be written at once: the block is
// offered again once the disk is freed, and the file is the one a disk with room writes, without a
// doubled or a lost line; given up, nothing is left. With room, the file grows by blocks, not by
// declarations.
TEST_F(ScrittoreEmens, DiscoCheSiRiempieMentreLeDenunceAspettano) {
  QList<Chiamata> molte;
  for (int i = 0; i < 3000; ++i) molte << Chiamata{0, i % 2 == 0 ? "911" : "912"};
  const QString co = file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml");
  // The temporary file's size after each declaration, on a disk with room.
  std::set<qint64> misure;
  {
    QString temporaneo;
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, molte, [&](int) {
      // The temporary's name is learned from the folder as soon as one exists, then kept. Until
      // then the name is empty and the size recorded is 0.
      if (temporaneo.isEmpty() && temporanei().size() == 1) temporaneo = temporanei().first();
      misure.insert(QFileInfo(temporaneo).size());
    }));
  }
  const QByteArray intero = prova_xml::Leggi(co);
  EXPECT_EQ(intero.count("<E022>"), 3000);
  ASSERT_GT(intero.size(), 2 * 64 * 1024);
  // The set keeps distinct sizes. Writing at every declaration would give about 3000 of them;
  // fewer than 300 proves that the declarations go out in groups.
  EXPECT_LT(misure.size(), std::size_t(molte.size() / 10));
  ASSERT_TRUE(QFile::remove(co));

  // Half way, the file may not grow beyond what it holds.
  const auto riempi = [&](std::unique_ptr<support::DiscoPieno>& disco) {
    return [&](int i) {
      if (i != 1500) return;
      const QStringList t = temporanei();
      // A failed assertion here leaves only the callback, not the test, and the scan would go on
      // with no limit set. The successful run therefore checks later that `disco` was really
      // created.
      ASSERT_EQ(t.size(), 1);
      // The limit is the size already on disk, so the declarations still in memory are the first
      // bytes that cannot be written.
      disco = std::make_unique<support::DiscoPieno>(rlim_t(QFileInfo(t.first()).size()));
    };
  };
  {
    std::unique_ptr<support::DiscoPieno> disco;
    // The pointer is still null when this answer is prepared. It is followed only when the disk
    // message appears, which cannot happen before the limit is set.
    host().answerMessage(mb::Retry, QStringLiteral("Disco"), [&disco] { disco->libera(); });
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, molte, riempi(disco)));
    ASSERT_TRUE(disco);
  }
  EXPECT_EQ(prova_xml::Leggi(co), intero);
  EXPECT_TRUE(temporanei().isEmpty());
  ASSERT_TRUE(QFile::remove(co));

  host().answerMessage(mb::Cancel, QStringLiteral("Disco"));
  host().answerMessage(mb::Ok, QStringLiteral("non è stato scritto"));
  bool esito = true;
  {
    std::unique_ptr<support::DiscoPieno> disco;
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    esito = corsa(w, molte, riempi(disco));
  }
  EXPECT_FALSE(esito);
  EXPECT_FALSE(QFileInfo::exists(co));
  EXPECT_TRUE(temporanei().isEmpty());
}

}  // namespace

namespace {

// The test's DMA branch: two period elements per employee.
class RamoDiProva : public Ramo_DMA {
 public:
  // Writes one 015 block with the two arguments as values, enough to recognise in the golden copy
  // which employee and which reference the writer passed.
  void Scrivi_Files_DMA_Periodi_Nel_Mese(const QString& cod_dip, const QString& R_Dma,
                                         Righe_Xml& file) override {
    file.Aggiungi(Tabella_Dma, QStringLiteral("015"), Tag_Apertura, 3);
    file.Aggiungi(Tabella_Dma, QStringLiteral("016"), Tag_Valore, 4, R_Dma);
    file.Aggiungi(Tabella_Dma, QStringLiteral("017"), Tag_Valore, 4, cod_dip);
    file.Aggiungi(Tabella_Dma, QStringLiteral("015"), Tag_Chiusura, 3);
    ++chiamate;
  }
  // Lets a test tell that the writer asked for periods once per employee, or not at all when
  // declarations are being deleted.
  int chiamate = 0;
};

class ListaDma : public ScrittoreEmens {
 protected:
  ListaDma() {
    // The accented letter and the apostrophe try the list's handling of names: confronta admits
    // printable ASCII and TABs only, so the letter may not reach a file as it is.
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) VALUES "
        "('00000902', 'D''ANGELO', 'NICOLÒ', 'DNGNCL60A01G478W')");
    // Phase 1 makes corsa leave the employees' document open, which is the state that the list
    // needs in order to be added.
    s.Fase_UniEmens_Dma = 1;
    s.Capo_Istituto = QStringLiteral("902");
  }
  // Writes the whole list: 1 opens it, 2 adds an employee, 3 closes it. The first failure stops
  // the chain. It must follow a completed corsa on the same writer. The writer receives the
  // address of `ramo`, a fixture member, so it stays valid for any writer local to a test.
  bool lista(Scrittore_Emens& w) {
    w.Imposta_Ramo_DMA(&ramo);
    QString vuoto;
    QString a = QStringLiteral("911");
    QString b = QStringLiteral("902");
    return w.Scrivi_Files_DMA_su_UniEmens(1, vuoto, {}) &&
           w.Scrivi_Files_DMA_su_UniEmens(2, a, QStringLiteral("2009-03-01")) &&
           w.Scrivi_Files_DMA_su_UniEmens(2, b, QStringLiteral("2009-03-15")) &&
           w.Scrivi_Files_DMA_su_UniEmens(3, vuoto, {});
  }
  RamoDiProva ramo;
};

TEST_F(ListaDma, ParteInpsPoiLista) {
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
    ASSERT_TRUE(lista(w));
  }
  confronta("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml", "dma2_CP_CO_03_2009.xml");
  EXPECT_EQ(ramo.chiamate, 2);
  EXPECT_TRUE(temporanei().isEmpty());
}

TEST_F(ListaDma, EliminaDenunciaSenzaPeriodi) {
  s.Elimina = true;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // Nothing is closed by hand here: step 3 of the list also ends the document and puts the file
    // in place.
    ASSERT_TRUE(corsa(w, {{0, "911"}}));
    ASSERT_TRUE(lista(w));
  }
  const QByteArray co = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  prova_xml::ControllaStruttura(co);
  // Both employees of the list, 911 and 902, get the deleting element, with no periods below it.
  EXPECT_EQ(co.count("\t\t<D007 Elimina=\"S\">\r\n"), 2);
  EXPECT_FALSE(co.contains("D015"));
  EXPECT_EQ(ramo.chiamate, 0);
}

// The list goes into the ordinary employees' file even when the scan closed the accessory
// position's file last.
TEST_F(ListaDma, ConPosizioneAccessoriaLaListaVaNelFileOrdinario) {
  s.Posizioni_Inps[1][0] = QStringLiteral("5409999999");
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // Kind 2 now has its own sequence, and corsa closes it after the ordinary one, so a writer
    // that used the last closed file would put the list in the wrong place.
    ASSERT_TRUE(corsa(w, {{0, "911"}, {2, "911"}}));
    ASSERT_TRUE(lista(w));
  }
  EXPECT_TRUE(prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml")).contains("<ListaPosPA>"));
  const QByteArray ca = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CA_03_2009.xml"));
  prova_xml::ControllaStruttura(ca);
  EXPECT_FALSE(ca.contains("ListaPosPA"));
}

TEST_F(ListaDma, PeriodiPregressiSostituisconoLaListaPrecedente) {
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
    ASSERT_TRUE(lista(w));
  }
  const QByteArray prima = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  // The place where the earlier file is to be cut. From here on this name hides the fixture's
  // lista(), and the new list is written with separate calls.
  const qsizetype lista = prima.indexOf("\t<ListaPosPA>");
  ASSERT_GT(lista, 0);
  // A past-period run: no INPS part, the earlier file cut before its list and a new list written.
  s.Fase_UniEmens_Dma = 2;
  ramo.chiamate = 0;
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    // Starts at a value other than 0, the one that means the earlier file was found and prepared,
    // so an untouched result cannot pass.
    int esito = -1;
    w.Prepara_Da_File_Precedente(esito);
    ASSERT_EQ(esito, 0);
    w.Imposta_Ramo_DMA(&ramo);
    QString vuoto;
    QString a = QStringLiteral("902");
    ASSERT_TRUE(w.Scrivi_Files_DMA_su_UniEmens(1, vuoto, {}));
    ASSERT_TRUE(w.Scrivi_Files_DMA_su_UniEmens(2, a, QStringLiteral("V1")));
    ASSERT_TRUE(w.Scrivi_Files_DMA_su_UniEmens(3, vuoto, {}));
  }
  const QByteArray dopo = prova_xml::Leggi(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml"));
  prova_xml::ControllaStruttura(dopo);
  // Everything before the list must be kept byte for byte. The single D007 then shows that the two
  // earlier employees were replaced and not added to.
  EXPECT_EQ(dopo.left(lista), prima.left(lista));
  EXPECT_EQ(dopo.count("<D007>"), 1);
  EXPECT_TRUE(temporanei().isEmpty());
}

TEST_F(ListaDma, SenzaListaIlDocumentoVieneChiuso) {
  {
    Scrittore_Emens w(ambiente(), vocabolario, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
    // With no list to write, closing the document must give the same bytes as a plain individual
    // run, hence the shared golden copy.
    ASSERT_TRUE(w.Chiudi_Documento_Inps());
  }
  confronta("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml", "ind_CP_CO_03_2009.xml");
}

TEST_F(ListaDma, ConIlVocabolarioConsegnatoXmlBenFormato) {
  const Vocabolario_Emens consegnato =
      Vocabolario_Emens::Leggi(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  {
    Scrittore_Emens w(ambiente(), consegnato, s, totali);
    ASSERT_TRUE(corsa(w, kChiamate));
    ASSERT_TRUE(lista(w));
  }
  // Covers the real names of the DMA section, which the vocabulary made for the tests replaces
  // with "D" and a code.
  EXPECT_TRUE(prova_xml::XmlBenFormato(file("UniEMensInd/UniEmensInd_CP_CO_03_2009.xml")));
}

}  // namespace
