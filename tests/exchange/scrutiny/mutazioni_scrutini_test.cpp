// The readers of the two outside files of the scrutiny exchange on damaged copies of sound files:
// no crash, and each import either completes or is refused with a message naming the file, leaving
// the evaluation tables as they were.

#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/file_scrutinio.h"
#include "exchange/scrutiny/importa_registro.h"
#include "exchange/scrutiny/importa_scr.h"
#include "prova_finestra_scrutini.h"
#include "shell/messaggi.h"
#include "support/mutazioni.h"

#include <QDir>

namespace {

using namespace prova_scrutini;
namespace sc = exchange::scrutiny;

// The database is filled once per test and then shared by all the damaged copies, so a copy whose
// import completes changes what the next one starts from. That is why each check compares with a
// snapshot taken just before its own import and not with the state after SetUp.
class MutazioniScrutini : public ProvaFinestra {
 protected:
  // Builds the run by hand, without the window. The register mode leaves school and order empty
  // and uses another wording for the fraction; the other mode carries 0005, MM and Q2, which the
  // headers written by the tests below repeat, so that a sound file matches its run.
  sc::Corsa_Scrutinio corsa(sc::Modo_Scrutinio modo) {
    sc::Corsa_Scrutinio c;
    c.sel.modo = modo;
    c.sel.anno = QStringLiteral("2024");
    c.sel.scuola = modo == sc::Modo_Scrutinio::Importa_Registro ? QString() : QStringLiteral("0005");
    c.anno2 = QStringLiteral("2025");
    c.idFrazTemp = QStringLiteral("Q2");
    // Agrees with SetUp, where Q2 is the fraction whose fi_ft_conesi_flg is 1.
    c.frazConEsito = 1;
    c.ordine = modo == sc::Modo_Scrutinio::Importa_Registro ? QString() : QStringLiteral("MM");
    c.voceFrazione = modo == sc::Modo_Scrutinio::Importa_Registro
                         ? QStringLiteral("1 - 2° Periodo")
                         : QStringLiteral("Q2 - 1SECONDO QUADRIMESTRE");
    c.cartella = cartellaScambio();
    c.titolo = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
    c.silente = true;
    return c;
  }
  // The ORDER BY makes two snapshots comparable as lists, since SQL promises no row order without
  // it. Whole rows are taken, so a change in a column the tests do not name is noticed too.
  QStringList tabelle() {
    return righe(QStringLiteral("SELECT * FROM tb_sce_vad ORDER BY 1, 2, 3, 4, 5")) +
           righe(QStringLiteral("SELECT * FROM tb_alu_vad ORDER BY 1, 2, 3, 4, 5")) +
           righe(QStringLiteral("SELECT * FROM tb_alu_vam ORDER BY 1, 2, 3, 4"));
  }
  // Writes each damaged copy under the same name, imports it and sorts the outcome by the messages
  // shown: completed, refused for the content of the file, or stopped by a header that does not
  // match the run. An import that stops without one of the known messages fails the test.
  void prova(const QByteArray& sano, const QString& nome, sc::Modo_Scrutinio modo) {
    // A damaged file can raise questions that cannot be foreseen, so the answer is chosen from the
    // buttons: Yes where there is a Yes, Ok otherwise. The mask keeps the low four bits of the
    // style, so flags set above them do not disturb the comparison.
    host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
      const int bottoni = m.style & 0x0F;
      return bottoni == mb::YesNo || bottoni == mb::YesNoCancel ? mb::Yes : mb::Ok;
    });
    support::Per_Ogni_Danno(support::Mutatore(sano), 200, [&](const support::Mutazione& m) {
      scrivi(nome, m.dati);
      const QStringList prima = tabelle();
      // The host keeps the messages of the earlier copies as well; this index marks where those of
      // the present import begin.
      const std::size_t primo = host().messages().size();
      sc::Corsa_Scrutinio c = corsa(modo);
      const sc::Esito_Import e = modo == sc::Modo_Scrutinio::Importa_Registro
                                     ? sc::Importa_Registro(ambiente(), c, nome)
                                     : sc::Importa_File_Scr(ambiente(), c, nome);
      // The two flags differ in what they demand: rifiutato also requires untouched tables, while
      // nominato only accounts for an import that did not complete.
      bool rifiutato = false, nominato = false;
      QStringList testi;
      for (std::size_t i = primo; i < host().messages().size(); ++i) {
        const QString& testo = host().messages()[i].text;
        testi << testo;
        // Only the beginning of the message is compared, because the line, the field and the
        // reason change with the damage.
        if (testo.startsWith(QStringLiteral("Errore nel file <") +
                             QDir::toNativeSeparators(c.percorso(nome)) + QStringLiteral("> alla riga ")) ||
            testo.startsWith(QStringLiteral("Errore nel file <") + c.percorso(nome) +
                             QStringLiteral(">: ")) ||
            testo.startsWith(QStringLiteral("Il file <") + c.percorso(nome) + QStringLiteral("> è vuoto.")))
          rifiutato = true;
        // A header of another year, school, order, period or class is told in the window's own
        // words, naming the file too.
        const QString file =
            QStringLiteral("<") + QDir::toNativeSeparators(c.percorso(nome)) + QLatin1Char('>');
        if (testo.startsWith(QStringLiteral("Il file ") + file + QStringLiteral(" si riferisce ad ")) ||
            (testo.startsWith(QStringLiteral("La classe <")) &&
             testo.contains(QStringLiteral("> sul file ") + file +
                            QStringLiteral(" non è presente su Voved"))))
          nominato = true;
      }
      // Rows stored before the damaged line was reached would show up here as a difference, so a
      // refusal halfway through the file has to leave nothing behind.
      if (rifiutato) {
        EXPECT_FALSE(e.eseguita);
        EXPECT_EQ(tabelle(), prima);
      }
      // The texts collected from this import are printed with the failure, since a message in
      // unknown words is the likeliest clue to which damage got through.
      if (!e.eseguita && !rifiutato && !nominato)
        ADD_FAILURE() << "the import neither completed nor named the file:\n"
                      << testi.join(QStringLiteral("\n---\n")).toStdString();
    });
  }
};

// A file that is not there, a folder in its place, an empty file and a header that lost its school
// year are each refused in words of their own, naming the file, with nothing written.
// What stands where the file to import should be.
enum class Posto { Manca, Cartella, Dati };

// Runs a table of cases through both imports. The files without a valid year start from a sound
// text made by the writer and lose or spoil just that line, so the refusal can be put down to it.
TEST_F(MutazioniScrutini, FilesThatCannotBeReadAreRefusedByName) {
  // Each expected message ends with this sentence, which is therefore kept in one place.
  const QString fine =
      shell::ACapo + QStringLiteral("L'importazione non è stata eseguita: nessun dato è stato caricato.");
  QByteArray senzaAnno;
  {
    sc::Scrittore_Scr s;
    s.classi({QStringLiteral("010000"), QStringLiteral("2024/2025"), QStringLiteral("0005 - SCUOLA"),
              QStringLiteral("MM"), QStringLiteral("Q2 - 1SECONDO QUADRIMESTRE")},
             sc::Intestazione_Classe_Scr(QStringLiteral("SCR3A"), QStringLiteral("3Z")),
             QStringLiteral("ZP1"), QString());
    // The line is removed together with its line ending, so no blank line stays in its place.
    // QByteArray::replace leaves the bytes alone when it finds no match, so this text must follow
    // what the writer puts out.
    senzaAnno = platform::text::toWindows1252(s.testo()).replace("Anno_Scolastico=2024/2025\r\n", "");
  }
  QByteArray annoGuasto = senzaAnno;
  annoGuasto.replace("[CLASSI E PIANI STUDIO]\r\n",
                     "[CLASSI E PIANI STUDIO]\r\nAnno_Scolastico=2#24/2025\r\n");
  // The field dati counts only for Posto::Dati; the other two kinds leave it empty and nothing is
  // written for them.
  const struct {
    sc::Modo_Scrutinio modo;
    const char* nome;
    Posto tipo;
    QByteArray dati;
    QString atteso;  // "@" stands for the native path
  } casi[] = {
      {sc::Modo_Scrutinio::Importa_Scr,
       "manca.scr",
       Posto::Manca,
       {},
       QStringLiteral("Il file <@> non esiste.") + fine},
      {sc::Modo_Scrutinio::Importa_Scr,
       "cartella.scr",
       Posto::Cartella,
       {},
       QStringLiteral("Il file <@> è una cartella, non un file.") + fine},
      {sc::Modo_Scrutinio::Importa_Scr, "vuoto.scr", Posto::Dati, "\r\n",
       QStringLiteral("Il file <@> è vuoto.") + fine},
      {sc::Modo_Scrutinio::Importa_Scr, "senza_anno.scr", Posto::Dati, senzaAnno,
       QStringLiteral(
           "Errore nel file <@>: manca il valore <Anno_Scolastico> della sezione [CLASSI E PIANI STUDIO].") +
           fine},
      {sc::Modo_Scrutinio::Importa_Scr, "anno_guasto.scr", Posto::Dati, annoGuasto,
       QStringLiteral("Errore nel file <@> alla riga 2, campo 1: il valore <Anno_Scolastico> non è valido.") +
           fine},
      {sc::Modo_Scrutinio::Importa_Registro,
       "manca.txt",
       Posto::Manca,
       {},
       QStringLiteral("Il file <@> non esiste.") + fine},
      {sc::Modo_Scrutinio::Importa_Registro,
       "cartella.txt",
       Posto::Cartella,
       {},
       QStringLiteral("Il file <@> è una cartella, non un file.") + fine},
      {sc::Modo_Scrutinio::Importa_Registro, "vuoto.txt", Posto::Dati, " \r\n\r\n",
       QStringLiteral("Il file <@> è vuoto.") + fine},
  };
  for (const auto& caso : casi) {
    const QString nome = QString::fromLatin1(caso.nome);
    SCOPED_TRACE(caso.nome);
    // The exchange folder is made for the missing files too, so that what is missing is the file
    // and not the folder around it.
    QDir().mkpath(cartellaScambio());
    // A directory takes the very name of the file, so the path exists but cannot be read as a
    // file.
    if (caso.tipo == Posto::Cartella) QDir().mkpath(nelloScambio(nome));
    if (caso.tipo == Posto::Dati) scrivi(nome, caso.dati);
    sc::Corsa_Scrutinio c = corsa(caso.modo);
    // The replacement works in place and the table is const, hence the copy.
    const QString atteso =
        QString(caso.atteso).replace(QLatin1Char('@'), QDir::toNativeSeparators(c.percorso(nome)));
    const QStringList prima = tabelle();
    // The answer has to be queued before the import, which shows its message during the call.
    host().answerMessage(mb::Ok, atteso);
    const sc::Esito_Import e = caso.modo == sc::Modo_Scrutinio::Importa_Registro
                                   ? sc::Importa_Registro(ambiente(), c, nome)
                                   : sc::Importa_File_Scr(ambiente(), c, nome);
    EXPECT_FALSE(e.eseguita);
    EXPECT_EQ(tabelle(), prima);
  }
}

// Puts together a returned file for the two students on plan ZP1, then hands it to prova as the
// sound original.
TEST_F(MutazioniScrutini, ReturnedFiles) {
  sc::Scrittore_Scr s;
  QString classe = sc::Intestazione_Classe_Scr(QStringLiteral("SCR3A"), QStringLiteral("3Z"));
  // These are AAAROSSI and AAAVERDI of the fixture; 00009002 is on ZP2 and so has no place under a
  // ZP1 heading.
  for (const char* codice : {"00009001", "00009003"}) {
    // The record goes by columns: the name filled up to 30 characters, then 21 characters per
    // subject, of which the code takes 10. A damage that drops one character therefore shifts all
    // that follows it.
    s.studente(QString::fromLatin1(codice), QStringLiteral("STUDENTE").leftJustified(30) +
                                                QStringLiteral("ZITA      07000000003ZMAT      06000000000"));
    classe += sc::Voce_Studente_Scr(QStringLiteral("ZP1"), QString::fromLatin1(codice));
  }
  // Comes after the loop because classe must already hold the entries of both students.
  s.classi({QStringLiteral("010000"), QStringLiteral("2024/2025"), QStringLiteral("0005 - SCUOLA"),
            QStringLiteral("MM"), QStringLiteral("Q2 - 1SECONDO QUADRIMESTRE")},
           classe, QStringLiteral("ZP1"), QString());
  prova(platform::text::toWindows1252(
            s.testo() + QStringLiteral("\r\n[GIUDIZI COMPORTAMENTO]\r\nGiudizio_00009001=BUONO||"
                                       "CORRETTO\r\n")),
        QStringLiteral("reso.scr"), sc::Modo_Scrutinio::Importa_Scr);
}

// The two tax codes are those the fixture gives to 00009001 and 00009003, so the undamaged lines
// refer to students that exist. The sample mixes figures, a letter, a slash and two stars in a
// row.
TEST_F(MutazioniScrutini, RegisterFiles) {
  prova(
      "ZZZRSS10A01G478A;ZITA*7*2;\r\nZZZRSS10A01G478A;ZMAT*B*0;\r\nZZZVRD10A01G478C;ZITA*6**1;\r\n"
      "ZZZVRD10A01G478C;ZMAT*/*0;\r\n",
      QStringLiteral("registro.txt"), sc::Modo_Scrutinio::Importa_Registro);
}

// The same on the committed fixtures: the returned file the fill script made and the register file
// with the lines the import warns about.
TEST_F(MutazioniScrutini, TheFixtures) {
  const auto campione = [](const char* percorso) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to return
    // the bytes. If the file does not open the test has failed already and the copy is empty.
    QFile f(QStringLiteral(BRONDAL_TEST_DATA "/") + QString::fromLatin1(percorso));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso;
    return f.readAll();
  };
  prova(campione("scr/resi/reso.scr"), QStringLiteral("reso.scr"), sc::Modo_Scrutinio::Importa_Scr);
  prova(campione("registro/casi.txt"), QStringLiteral("casi.txt"), sc::Modo_Scrutinio::Importa_Registro);
}

}  // namespace
