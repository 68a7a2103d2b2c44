// The final file of the yearly withholding-tax return, from the LOG files of the scans: its records
// in order, its counts, byte for byte against the golden file, checked again by the independent
// checker; the runs with one LOG file, with none, and the runs that must leave an older file as it
// was.

#include "prova_770.h"

#include "platform/forms/host.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace mb = platform::mb;
using namespace prova770;

// The file is named as this machine writes it.
QString successo(const QString& finale) {
  return QStringLiteral(
             "Elaborazione Terminata con Successo. Il file per l'invio telematico è stato generato in ") +
         QDir::toNativeSeparators(finale) +
         QStringLiteral("\r\nProcedere con il controllo da Entratel, Documenti, Controlla, Singolo File.");
}
// The last message of the runs that fail. The tests give it to the host as the message to expect,
// and `verificaVecchio` also compares it in full.
const QString Interrotta =
    QStringLiteral("Elaborazione interrotta. Il file per l'invio telematico non è stato generato.");
// The blank at the end belongs to the message: UnSoloFileDiDichiarazioni compares the whole text
// with this constant, so trimming it here would make that test fail.
const QString MancanoDipendenti = QStringLiteral("Non esistono <Certificazioni relative ai Lavoratori Dipendenti> ");
const QString MancanoAutonomi = QStringLiteral("Non esistono <Certificazioni relativo ai Lavoratori Autonomi> ");

using Prova = Prova770;

// The complete run: two LOG files in, one final file out, with one message and no temporary file
// left behind. The second employee has too many fields for one record, so three employees give
// four G records, and the checks below tell people and records apart.
TEST_F(Prova, TreDipendentiDueAutonomi) {
  dipendenti();
  autonomi();
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione Terminata"));
  const auto esito = genera();
  EXPECT_TRUE(esito.Generato);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, successo(finale()));
  EXPECT_EQ(host().messages()[0].style, mb::Information);
  // Ten records of 1900 bytes, CR LF included, one for each letter of the types below.
  EXPECT_EQ(QFileInfo(finale()).size(), 19000);
  EXPECT_FALSE(QFileInfo::exists(finale() + QStringLiteral(".tmp")));
  EXPECT_EQ(tipi(), QStringLiteral("ABGGGGHHJZ"));
  const QStringList r = records();
  // Record B counts people, not records: 3 employees although there are four G records, and 2
  // self-employed. `pos` takes first and last position, both included and counted from 1.
  EXPECT_EQ(pos(r[1], 798, 805), QStringLiteral("00000003"));
  EXPECT_EQ(pos(r[1], 806, 813), QStringLiteral("00000002"));
  QStringList moduli;
  // The number goes up with the person: the continuation repeats the 2 of the record it continues,
  // and the count starts again from 1 with the first H.
  for (int i = 2; i <= 7; ++i) moduli << pos(r[i], 18, 25);
  EXPECT_EQ(moduli, (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002"), QStringLiteral("00000002"),
                                 QStringLiteral("00000003"), QStringLiteral("00000001"), QStringLiteral("00000002")}));
  // The second employee's record and its continuation: the same positional part.
  EXPECT_EQ(r[3].left(89), r[4].left(89));
  EXPECT_EQ(pos(r[3], 30, 45), QStringLiteral("BNCNNA75C41F205B"));
  // The closing record counts records instead of people, so here the employees are 4, continuation
  // included, against the 3 of record B.
  EXPECT_EQ(pos(r[9], 52, 60), QStringLiteral("000000004"));
  EXPECT_EQ(pos(r[9], 61, 69), QStringLiteral("000000002"));
  // Record J: total 1 is 5000,50 + 4000 + 1000 - 1200 - 100.
  EXPECT_EQ(pos(r[8], 90, 113), QStringLiteral("SS002001") + QStringLiteral("8700,50").rightJustified(16));
  EXPECT_EQ(esito.Tot_Rec_G, 4);
  // The continuation is also part of Tot_Rec_G: 4 G records, of which 1 continues another.
  EXPECT_EQ(esito.Tot_Rec_G_Bis, 1);
  EXPECT_EQ(esito.Tot_Rec_H, 2);
  EXPECT_EQ(controlla(finale()).toStdString(), "");
  // The golden file covers the bytes that no single check above names; a wanted change of layout
  // has to change it too.
  confrontaOro(QStringLiteral("Mod_770_2013.TXT"), leggi(finale()));
  // The LOG files the file was made from, as the scans store them; the writer only reads them.
  confrontaOro(QStringLiteral("G_770_2013.LOG"), leggi(log("G")));
  confrontaOro(QStringLiteral("H_770_2013.LOG"), leggi(log("H")));
}

// Without this test a checker that accepted everything would go unnoticed, and the empty answers
// expected from it elsewhere would prove nothing.
TEST_F(Prova, IlControlloScopreIFileGuasti) {
  // The checker itself, on the file above with one fault at a time.
  dipendenti();
  autonomi();
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione Terminata"));
  ASSERT_TRUE(genera().Generato);
  const QByteArray buono = leggi(finale());
  struct Guasto {
    // Record index times 1900 plus the position less one: 1900 + 797 is position 798 of record B,
    // the count of employees. In record J, 89 + 8 skips the positional part and the field's code
    // and lands on its value.
    qsizetype posto;  // 0-based byte
    QByteArray byte;
    const char* atteso;
  };
  const Guasto guasti[] = {
      {1900 + 797, "00000004", "record B: employees"},
      {8 * 1900 + 89 + 8, "      9999999,00", "record J"},
      {2 * 1900 + 29, "RSSMRA80A01H501X", "payee code"},
      {9 * 1900 + 51, "000000005", "G and H counts"},
      {3 * 1900 + 1897, "B", "does not end with A CR LF"},
      {6 * 1900, "X", "record types"},
      {2 * 1900 + 89 + 24, "XX001002", "field code"},
  };
  for (const Guasto& g : guasti) {
    QByteArray b = buono;
    // As many bytes are removed as are put in, so the length stays the same and the other records
    // keep their places; the fault is the one meant and not a general shift.
    b.replace(g.posto, g.byte.size(), g.byte);
    const QString copia = prova.cartella() + QStringLiteral("/guasto.TXT");
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
    // Closed before the check, because bytes still in the buffer would not be seen by a reader of
    // the file.
    f.close();
    // A search inside the answer, since one wrong byte may bring more than one complaint.
    EXPECT_TRUE(controlla(copia).contains(QString::fromLatin1(g.atteso))) << g.atteso << "\n"
                                                                         << controlla(copia).toStdString();
  }
}

TEST_F(Prova, FileLogSenzaDichiarazioni) {
  // A LOG file of 0 bytes or of one empty line counts as missing; lines of another letter are
  // passed over.
  struct Caso {
    QByteArray contenuto;
    bool mancante;
  };
  // The size alone does not decide: one byte "X" passes while the two bytes of an empty line count
  // as missing, and two empty lines pass again.
  const Caso casi[] = {
      {QByteArray(), true},
      {QByteArray("\r\n"), true},
      {QByteArray("\r\n\r\n"), false},
      {QByteArray("X"), false},
  };
  for (const Caso& c : casi) {
    const QString file = prova.cartella() + QStringLiteral("/G_770_2013.LOG");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.contenuto);
    f.close();
    support::ScriptedHost h;
    if (c.mancante) h.answerMessage(mb::Ok, MancanoDipendenti);
    // Called twice on the same file, since the third argument changes the outcome: for a missing
    // file 1 gives 2 and 0 gives 1. The message is told both times, so it is answered twice.
    int fine = 0;
    returns::m770::Verifica_Esistenza_file(h, QStringLiteral("T"), 1, file, fine);
    EXPECT_EQ(fine, c.mancante ? 2 : 0) << c.contenuto.size();
    fine = 0;
    if (c.mancante) h.answerMessage(mb::Ok, MancanoDipendenti);
    returns::m770::Verifica_Esistenza_file(h, QStringLiteral("T"), 0, file, fine);
    EXPECT_EQ(fine, c.mancante ? 1 : 0) << c.contenuto.size();
  }
}

TEST_F(Prova, RigheDiAltroTipoSaltate) {
  dipendenti();
  autonomi();
  // A record of the self-employed kind in the employees' file, and one of the employees' kind in
  // theirs: neither is taken.
  {
    // Added after the records already there, so the wrong line comes last in each file. The braces
    // close both files, and so write out their buffers, before `genera` reads them.
    QFile g(log("G"));
    ASSERT_TRUE(g.open(QIODevice::Append));
    g.write(returns::m770::Record_Log(QStringLiteral("H_12_______99"),
                                      autonomo(QStringLiteral("ZZZZZZ99Z99Z999Z"), {QStringLiteral("AU001027=5,00")}))
                .toLatin1());
    QFile h(log("H"));
    ASSERT_TRUE(h.open(QIODevice::Append));
    h.write(returns::m770::Record_Log(QStringLiteral("G_12_______98"),
                                      dipendente(QStringLiteral("ZZZZZZ99Z99Z999Z"), QStringLiteral("X"), {}))
                .toLatin1());
  }
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione Terminata"));
  ASSERT_TRUE(genera().Generato);
  EXPECT_EQ(tipi(), QStringLiteral("ABGGGGHHJZ"));
  // The made-up tax code stands in both foreign records, so one search shows that neither has left
  // a trace.
  EXPECT_FALSE(leggi(finale()).contains("ZZZZZZ99Z99Z999Z"));
}

// One missing kind does not stop the job: it is told with an information message, the file is made
// from the other kind, and the missing one counts zero in record B.
TEST_F(Prova, UnSoloFileDiDichiarazioni) {
  struct Caso {
    bool conDipendenti;
    QString messaggio;
    QString tipi;
    QString dipendenti;
    QString autonomi;
  };
  const Caso casi[] = {
      {false, MancanoDipendenti, QStringLiteral("ABHHJZ"), QStringLiteral("00000000"), QStringLiteral("00000002")},
      {true, MancanoAutonomi, QStringLiteral("ABGGGGJZ"), QStringLiteral("00000003"), QStringLiteral("00000000")},
  };
  for (const Caso& c : casi) {
    support::AmbienteProva altra;
    // One environment per case: its own output folder.
    prova770::Scuola s;
    returns::m770::Contesto_File_Definitivo ctx;
    ctx.Titolo = QStringLiteral("Titolo");
    ctx.Path_Files = QStringLiteral("C:\\EXPORT\\");
    ctx.Anno_Sel = QStringLiteral("2013");
    ctx.Letture = s.letture();
    ctx.Dati = dati();
    int fine = -1;
    const char* tipo = c.conDipendenti ? "G" : "H";
    // Prepares the LOG file of one kind; the other does not exist in this environment, which is
    // the case being tried.
    returns::m770::Verifica_Esistenza_Path_Archivi(altra.ambiente(), ctx.Titolo, ctx.Path_Files,
                                                   QString::fromLatin1(tipo), ctx.Anno_Sel, false, fine);
    const QString log = altra.ambiente().percorsi().toNative(
        returns::m770::Nome_File_Log(ctx.Path_Files, QString::fromLatin1(tipo), ctx.Anno_Sel));
    returns::m770::Archivio_Log a(altra.host(), ctx.Titolo, log, QString::fromLatin1(tipo), QStringLiteral("12"));
    // The second employee asks for 80 fields. Positions 90 to 1897 have room for 75 of 24
    // characters, so that person takes two records and the three employees give GGGG.
    const QList<QString> persone =
        c.conDipendenti
            ? QList<QString>{dipendente(QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("ROSSI"), {QStringLiteral("DB001005=10,00")}),
                             dipendente(QStringLiteral("BNCNNA75C41F205B"), QStringLiteral("BIANCHI"), {}, 80),
                             dipendente(QStringLiteral("DNTMRA62T10L219V"), QStringLiteral("DONATI"), {})}
            : QList<QString>{autonomo(QStringLiteral("VRDGPP70B15H501F"), {QStringLiteral("AU001027=6000,00")}),
                             autonomo(QStringLiteral("NRIPLA81D55F839M"), {})};
    // The running number is the employee code in the key. With one code for all, each person would
    // replace the one before and a single record would remain.
    int id = 1;
    for (const QString& p : persone) {
      QString t = p;
      ASSERT_TRUE(a.Scrive_Record_Temporanei(QString::number(id++), t));
    }
    altra.host().answerMessage(mb::Ok, c.messaggio);
    altra.host().answerMessage(mb::Ok, QStringLiteral("Elaborazione Terminata"));
    EXPECT_TRUE(returns::m770::Genera_File_Definitivo(altra.ambiente(), ctx).Generato);
    const QString fin = altra.ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\770\\Mod_770_2013.TXT"));
    const QByteArray b = leggi(fin);
    QString t;
    // The first byte of each block of 1900 is the record's type.
    for (qsizetype i = 0; i < b.size(); i += 1900) t += QLatin1Char(b.at(i));
    EXPECT_EQ(t, c.tipi);
    EXPECT_EQ(QString::fromLatin1(b.mid(1900 + 797, 8)), c.dipendenti);
    EXPECT_EQ(QString::fromLatin1(b.mid(1900 + 805, 8)), c.autonomi);
    ASSERT_EQ(altra.host().messages().size(), 2u);
    EXPECT_EQ(altra.host().messages()[0].text, c.messaggio);
    EXPECT_EQ(altra.host().messages()[0].style, mb::Information);
    EXPECT_EQ(controlla(fin).toStdString(), "") << c.tipi.toStdString();
    confrontaOro(c.conDipendenti ? QStringLiteral("Mod_770_2013_dipendenti.TXT") : QStringLiteral("Mod_770_2013_autonomi.TXT"), b);
  }
}

// Both kinds are looked for before the job gives up, so there are three messages: employees
// missing, self-employed missing, no file made. These are information and not errors.
TEST_F(Prova, NessunaDichiarazioneNessunFile) {
  // An older file of the year, and LOG files that give nothing: one empty, one missing.
  QDir().mkpath(QFileInfo(finale()).absolutePath());
  QFile vecchio(finale());
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("VECCHIO");
  vecchio.close();
  int fine = -1;
  returns::m770::Verifica_Esistenza_Path_Archivi(ambiente(), QStringLiteral("T"), QStringLiteral("C:\\EXPORT\\"),
                                                 QStringLiteral("G"), QStringLiteral("2013"), false, fine);
  host().answerMessage(mb::Ok, MancanoDipendenti);
  host().answerMessage(mb::Ok, MancanoAutonomi);
  host().answerMessage(mb::Ok, QStringLiteral("Non è stato generato il file"));
  EXPECT_FALSE(genera().Generato);
  ASSERT_EQ(host().messages().size(), 3u);
  EXPECT_EQ(host().messages()[2].text,
            QStringLiteral("Non è stato generato il file per mancanza di Dichiarazioni da elaborare."));
  EXPECT_EQ(host().messages()[2].style, mb::Information);
  // Unlike the interrupted runs of InteroONiente, a run with nothing to declare does not keep the
  // older file of the year.
  EXPECT_FALSE(QFileInfo::exists(finale()));
  EXPECT_FALSE(QFileInfo::exists(finale() + QStringLiteral(".tmp")));
}

// For runs that stop halfway: the LOG files are good and an older final file is already in place.
// The new file must replace it whole or not at all, so each test provokes one obstacle and then
// looks at what is left.
class InteroONiente : public Prova770 {
 protected:
  void SetUp() override {
    dipendenti();
    autonomi();
    QDir().mkpath(QFileInfo(finale()).absolutePath());
    QFile f(finale());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vecchio);
  }
  void verificaVecchio() {
    EXPECT_EQ(leggi(finale()), vecchio);
    EXPECT_FALSE(QFileInfo::exists(finale() + QStringLiteral(".tmp")));
    // Looks through all the messages, since a success told before the failure would not show in
    // the last one.
    for (const auto& m : host().messages()) EXPECT_FALSE(m.text.startsWith(QStringLiteral("Elaborazione Terminata")));
    // Must stop the check here: `back()` on an empty list is undefined.
    ASSERT_FALSE(host().messages().empty());
    EXPECT_EQ(host().messages().back().text, Interrotta);
    EXPECT_EQ(host().messages().back().style, mb::Critical);
  }
  // One record's length, 1897 + 3 = 1900 bytes with the usual ending, but of a content no run
  // makes, so a replaced or shortened file is noticed.
  const QByteArray vecchio = QByteArray(1897, 'X') + "A\r\n";
};

TEST_F(InteroONiente, UnRecordCheNonSiScrive) {
  // The disk fills up after three records; the person gives up.
  support::DiscoPieno disco(3 * 1900 + 10);
  host().answerMessage(mb::Cancel, QStringLiteral("Disco Pieno"));
  host().answerMessage(mb::Ok, Interrotta);
  EXPECT_FALSE(genera().Generato);
  disco.libera();
  verificaVecchio();
}

// Two records hold 75 fields each and there is no third. A declaration over 150 stops the whole
// run, with the tax code in the message, rather than leaving out the fields in excess.
TEST_F(InteroONiente, DichiarazioneDiCentocinquantunoCampi) {
  scriviLog("G", {{QStringLiteral("104"), dipendente(QStringLiteral("VRDGPP70B15H501F"), QStringLiteral("VERDI"), {}, 149)}});
  host().answerMessage(mb::Ok, QStringLiteral("supera i 150 campi"));
  host().answerMessage(mb::Ok, Interrotta);
  EXPECT_FALSE(genera().Generato);
  verificaVecchio();
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("Attenzione, la dichiarazione di <VRDGPP70B15H501F> supera i 150 campi che due record "
                           "possono contenere. Il file non è stato generato."));
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

TEST_F(InteroONiente, FileBloccato) {
  // Where the final file goes stands something that cannot be replaced: the Entratel message, and
  // the person gives up.
  QFile::remove(finale());
  // A folder with another folder inside can be neither removed as a file nor replaced by renaming
  // a file over it, so it stands in for a file held by another program.
  ASSERT_TRUE(QDir().mkpath(finale() + QStringLiteral("/dentro")));
  host().answerMessage(mb::Cancel,
                       QStringLiteral("Il file è bloccato da altra procedura. Se è aperto Entratel chiuderlo prima "
                                      "di proseguire."));
  host().answerMessage(mb::Ok, Interrotta);
  EXPECT_FALSE(genera().Generato);
  // `verificaVecchio` does not serve here, as the older file was removed to make room for the
  // folder; what must survive is the folder itself.
  EXPECT_TRUE(QFileInfo(finale()).isDir());
  EXPECT_FALSE(QFileInfo::exists(finale() + QStringLiteral(".tmp")));
}

}  // namespace
