/*
 * Drives lines holding document fields through documents::Toglie_Cancelletti, which asks
 * Risolutore_Bilancio for the text of each code, and compares the line that comes out.
 * Campi_Documento attaches its codes to the resolver's branches and draws on the window values,
 * the current order and creditor of FinestraProva, the database, and a callback that asks for free
 * values. Free answers are kept until Azzera, so the tests on them depend on the order of calls.
 * The last tests try the Input_Va dialog and the amount format on their own.
 */
#include "documents/fusione.h"
#include "output/array_stampa.h"
#include "output/input_va.h"
#include "shell/globali.h"
#include "platform/ambiente/ambiente.h"
#include "prints/budget_documents/campi_documento.h"
#include "prints/students/letture_scuola.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;
namespace mb = platform::mb;

// Members are built in the order of declaration, and campi comes last because its constructor is
// handed finestra, risolutore and callbacks that use valori, richieste and risposte. A member it
// needs must stay above it.
class Campi : public support::TestConAmbiente {
 protected:
  Campi() {
    valori.Modo = QStringLiteral("M");
    valori.Scuola = QStringLiteral("0001");
    valori.Anno_Sel = QStringLiteral("2024");
    valori.Anno_Sc1 = QStringLiteral("2023");
    valori.Anno_Sc2 = QStringLiteral("2024");
    valori.Data_Stampa = QStringLiteral("05/03/2024");
    valori.Data_Riferimento = QStringLiteral("01/09/2022");
    campi.Collega(risolutore.rami());
  }
  // A field is a code followed by hash signs, and its width is the length of the whole run, digits
  // included: 46######## asks for code 46 in 10 characters.
  QString fondi(const QString& riga) {
    return documents::Toglie_Cancelletti(
        riga,
        [this](int codice, int larghezza, const QString& finora) {
          return risolutore.Prepara_Riga_Documenti(codice, larghezza, finora);
        },
        documents::Modello::Rtf, {});
  }
  void esegui(const QString& sql, const QVariantList& v = {}) { ambiente().connessione().execute(sql, v); }
  // One payment order of school 0001, 2024, number 7, made current.
  void ordine(const QVariant& conto, const QVariant& nota, const QVariant& descrizione = QStringLiteral("Toner {nero}")) {
    // Emptying the table first leaves one row for the SELECT below, so a second call within a test
    // replaces the current order instead of adding another.
    esegui(QStringLiteral("DELETE FROM tb_cnt_ord_pag"));
    esegui(QStringLiteral("INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, fi_pag_prgcnt, "
                          "fs_pag_annoc, fs_pag_desc, fdc_pag_imp, fs_pag_nota, fs_pag_nccb) VALUES "
                          "('0001', '2024', 7, 3, 1, '2024', ?, 1234.5, ?, ?)"),
           {descrizione, nota, conto});
    finestra.mandato = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_cnt_ord_pag"));
  }

  Valori_Finestra_Bilancio valori;
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  QStringList richieste;
  QStringList risposte;
  int mandati = 0;
  Campi_Documento campi{ambiente(), [this] { return valori; }, finestra,
                        [this](const QString& richiesta, int larghezza, int inizio) {
                          // Logged as text, width and start joined by bars. An exhausted queue
                          // answers with a null string, since takeFirst needs a list that is not
                          // empty.
                          richieste << richiesta + QLatin1Char('|') + QString::number(larghezza) + QLatin1Char('|') +
                                           QString::number(inizio);
                          return risposte.isEmpty() ? QString() : risposte.takeFirst();
                        },
                        risolutore.Mandati_Per_Documento};
};

TEST_F(Campi, TheDatesYearsAndSettingsOfTheWindow) {
  valori.Vet_Ambito = {QStringLiteral("AMBITO 3"), QStringLiteral("ROSSI"), QStringLiteral("VERDI"), {}};
  valori.Somma_boll = QStringLiteral("1234,5");
  struct Caso {
    const char* campo;
    const char* atteso;
  };
  // Texts are padded on the right, the total under 79 on the left; 44 and 45 take the last two
  // digits of the years, 2023 giving 23. The empty fourth entry of Vet_Ambito shows as blanks
  // under 39, while 42 and 43 vanish from the line.
  const Caso casi[] = {
      {"46########", "05/03/2024"}, {"47#", "05 "},          {"48#", "03 "},          {"49##", "2024"},
      {"50########", "MARZO     "}, {"40####", "2023  "},     {"41####", "2024  "},     {"44##", "23  "},
      {"45#", "24 "},              {"51####", "2024  "},     {"36########", "AMBITO 3  "}, {"37###", "ROSSI"},
      {"39###", "     "},          {"76#", "01 "},           {"77########", "SETTEMBRE "}, {"78###", "2022 "},
      {"79########", "    1234,5"}, {"42####", ""},           {"43#", ""},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(fondi(QLatin1Char('<') + QString::fromUtf8(c.campo) + QLatin1Char('>')),
              QLatin1Char('<') + QString::fromUtf8(c.atteso) + QLatin1Char('>'))
        << c.campo;
  // A month that is not one gives blanks.
  valori.Data_Stampa = QStringLiteral("05/13/2024");
  EXPECT_EQ(fondi(QStringLiteral("<50####>")), QStringLiteral("<      >"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Campi, SchoolAndSignatories) {
  // Signatory 0003 exists for school 0002 alone, so the lookup behind code 35 further down must
  // fail for school 0001.
  esegui(QStringLiteral("INSERT INTO tb_cnt_firme VALUES ('0001', '0001', 'MARIA BIANCHI', 'Il Dirigente Scolastico'),"
                        " ('0001', '0002', 'LUCA NERI', 'Il D.S.G.A.'), ('0002', '0003', 'ALTRA SCUOLA', 'X')"));
  QString nome;
  prints::students::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0001"), nome, 11);
  ASSERT_FALSE(nome.isEmpty());
  // The run has two digits and nome.size() + 2 hash signs, four characters more than the name,
  // hence the four blanks.
  EXPECT_EQ(fondi(QStringLiteral("11") + QString(nome.size() + 2, QLatin1Char('#'))),
            nome + QStringLiteral("    "));
  EXPECT_EQ(fondi(QStringLiteral("<30########################><31#############><33#######><22###><29#>")),
            QStringLiteral("<Il Dirigente Scolastico   ><MARIA BIANCHI  ><LUCA NERI><     ><   >"));
  // Signatory 0003 of this school is missing: the lookup tells it and the field is blank.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Firme"));
  EXPECT_EQ(fondi(QStringLiteral("<35#####>")), QStringLiteral("<       >"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Firme :\n\r 3021-")));
}

TEST_F(Campi, TheCurrentOrderAndItsCreditor) {
  ordine(QVariant(), QVariant());
  finestra.creditore = {QStringLiteral("CARTOLERIA ROSSI SRL"), QStringLiteral("VIA ROMA 1"), QStringLiteral("06100"),
                        QStringLiteral("PERUGIA (PG)")};
  // A Null account number and a Null note remove their fields; the amount is the order's own.
  EXPECT_EQ(fondi(QStringLiteral("[1###########][2########][8##############][9####]")),
            QStringLiteral("[][   1234,5][Toner \\{nero\\}   ][]"));
  EXPECT_EQ(fondi(QStringLiteral("3##################################")),
            QStringLiteral("milleduecentotrentaquattro/50      "));
  EXPECT_EQ(fondi(QStringLiteral("[4###################][7######]")),
            QStringLiteral("[CARTOLERIA ROSSI SRL][PERUGIA]"));
  // The total of the picked orders stands for the amount of a document on all of them...
  valori.Somma_boll = QStringLiteral("99,9");
  EXPECT_EQ(fondi(QStringLiteral("[2#####][3################]")), QStringLiteral("[  99,9][novantanove/90   ]"));
  // ...not of a document that hands them out one by one.
  risolutore.Mandati_Per_Documento = 1;
  finestra.ordini = {QStringLiteral("00007")};
  EXPECT_EQ(fondi(QStringLiteral("[2#########]")), QStringLiteral("[    1234,5]"));

  ordine(QStringLiteral("000000012345"), QStringLiteral("urgente"));
  risolutore.Azzera_Vettori_Documenti();
  risolutore.Mandati_Per_Documento = 0;
  EXPECT_EQ(fondi(QStringLiteral("[1###########][9######]")), QStringLiteral("[000000012345][urgente]"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Campi, TheColumnsOfTheCurrentOrder) {
  ordine(QStringLiteral("000000012345"), QVariant());
  // The column is the code less 52: 59 reads column 7 and 73 column 21. The number beside the text
  // goes with its form: 0 plain text, 1 right-aligned, 2 an amount with thousands point and two
  // decimals, 1234.5 becoming 1.234,50.
  finestra.colonne[0] = {QStringLiteral("7"), 1};
  finestra.colonne[7] = {QStringLiteral("1234.5"), 2};
  finestra.colonne[21] = {QStringLiteral("IT60X0542811101000000123456"), 0};
  EXPECT_EQ(fondi(QStringLiteral("[52###][59#######][73#########################][75####][66###]")),
            QStringLiteral("[    7][ 1.234,50][IT60X0542811101000000123456][      ][     ]"));
}

TEST_F(Campi, WithoutACurrentOrderTheOrderCodesAreBlankAndThoseReadingTheOrderSaySo) {
  valori.Modo = QStringLiteral("D");
  // One answer for each code that reads the order itself: 1, 2, 3, 8 and 9. The creditor codes 4
  // to 7 and the columns turn blank without a message.
  for (int i = 0; i < 5; ++i) host().answerMessage(mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(fondi(QStringLiteral("[1###][2###][3###][4###][5###][6###][7###][8###][9###][52###][73###]")),
            QStringLiteral("[    ][    ][    ][    ][    ][    ][    ][    ][    ][     ][     ]"));
  ASSERT_EQ(host().messages().size(), 5u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato il seguente errore nella Sub Prepara_Riga_Documenti :\n\r 3021-") +
                platform::descrizioneErrore(3021));
}

TEST_F(Campi, ANullDescriptionIsReportedAndRemovesTheField) {
  ordine(QStringLiteral("1"), QVariant(), QVariant());
  // A Null account or note removes its field silently; a Null description also raises a message,
  // so an answer has to be waiting.
  host().answerMessage(mb::Ok, QStringLiteral("Prepara_Riga_Documenti"));
  EXPECT_EQ(fondi(QStringLiteral("<8#####>")), QStringLiteral("<>"));
}

TEST_F(Campi, AFreeValueIsAskedOncePerRunWhenReplacing) {
  valori.Sostituisci = true;
  risposte = {QStringLiteral("Rossi")};
  const QString riga = QStringLiteral("Firma: 85#### e 85#### e 85####");
  EXPECT_EQ(fondi(riga), QStringLiteral("Firma: Rossi  e Rossi  e Rossi "));
  // One request serves the three fields. The start 7 is the length of the text before the field,
  // and the text shown ends with the field itself.
  EXPECT_EQ(richieste, QStringList{QStringLiteral("Firma: 85####|6|7")});
  // The prompt shows only the last sixty characters of the line before the field.
  richieste.clear();
  // Code 86 has no answer yet, so it is asked although 85 has one. The start is counted in the
  // shortened text: 60, not 70.
  risposte = {QStringLiteral("x")};
  fondi(QString(70, QLatin1Char('a')) + QStringLiteral("86#"));
  EXPECT_EQ(richieste, QStringList{QString(60, QLatin1Char('a')) + QStringLiteral("86#|3|60")});
  // A new run asks again.
  campi.Azzera();
  richieste.clear();
  risposte = {QStringLiteral("Bianchi")};
  EXPECT_EQ(fondi(QStringLiteral("85####")), QStringLiteral("Bianch"));
  EXPECT_EQ(richieste.size(), 1);
}

TEST_F(Campi, WithoutReplacingOrWithAnEmptyAnswerAFreeValueIsALineToFillIn) {
  EXPECT_EQ(fondi(QStringLiteral("85#### 85## 85########")), QStringLiteral("______ ____ __________"));
  EXPECT_TRUE(richieste.isEmpty());
  valori.Sostituisci = true;
  // An empty answer is not kept: the first field becomes a line of six, the second asks again and
  // receives Verdi, the third reuses it, hence two requests.
  risposte = {QString(), QStringLiteral("Verdi")};
  EXPECT_EQ(fondi(QStringLiteral("85#### 85#### 85####")), QStringLiteral("______ Verdi  Verdi "));
  EXPECT_EQ(richieste.size(), 2);
}

TEST_F(Campi, TheFreeValueDialogOfTheSuite) {
  output::Array_Stampa array;
  array.Parametri_Form[2] = QStringLiteral("1");
  shell::globali(ambiente()).Cod_Area = QStringLiteral("CNT");
  shell::globali(ambiente()).Modo_Esecuzione = QStringLiteral("M");
  const Chiedi_Valore chiedi = Chiedi_Con_Input_Va(ambiente(), array);
  QString didascalia;
  QString richiesta;
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [&](output::Input_Va& d) {
    didascalia = d.caption();
    richiesta = d.Testo_Pre1.caption();
    EXPECT_EQ(d.Modifica.value(), 1);
    d.Testo_Input.setText(QStringLiteral("Rossi"));
    d.CmdOk.click();
  });
  EXPECT_EQ(chiedi(QStringLiteral("Firma: 85####"), 6, 7).trimmed(), QStringLiteral("Rossi"));
  EXPECT_EQ(didascalia, QStringLiteral("Sostituzione Parametri Variabili"));
  EXPECT_EQ(richiesta, QStringLiteral("Firma: 85####"));
  EXPECT_EQ(shell::globali(ambiente()).Modo_Esecuzione, QStringLiteral("M"));
  // Closed without "&Ok": nothing.
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [](output::Input_Va& d) { d.clickCloseBox(); });
  EXPECT_EQ(chiedi(QStringLiteral("85####"), 6, 0), QString());
}

TEST(ImportoItaliano, FixedFormWhateverTheSystem) {
  // Decimal comma, no thousands point, no trailing zeros; -0.001 rounds to zero and loses its
  // minus sign.
  EXPECT_EQ(Importo_Italiano(1234.5), QStringLiteral("1234,5"));
  EXPECT_EQ(Importo_Italiano(1234567.89), QStringLiteral("1234567,89"));
  EXPECT_EQ(Importo_Italiano(12), QStringLiteral("12"));
  EXPECT_EQ(Importo_Italiano(-0.001), QStringLiteral("0"));
  EXPECT_EQ(Importo_Italiano(-5.1), QStringLiteral("-5,1"));
}

}  // namespace
