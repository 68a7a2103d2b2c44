/*
 * Tests the lookups that turn stored codes into text for the payroll prints, and the numbering of
 * deductions. The lookups write into a text passed by the caller, so most tests start from a known
 * word and check whether it was replaced, cleared or left alone. Inside a run, employee lookups
 * share one read of the table, and they must give the same texts and messages as separate reads.
 */
#include "../prova_stipendi.h"

#include "output/memo_letture.h"
#include "payroll/letture_stipendi.h"

namespace prova_stipendi {

using payroll::Elenco_Ritenute;
using payroll::Numera_Ritenute;
using payroll::Voce_Catalogo;

// Each type has its own block of numbers: "0" starts at 0, "1" at 15, and other types such as "7"
// at 25. Rows fill their block in catalogue order, and an entry is the code followed by the name,
// as in "0102E".
TEST(NumeraRitenute, OgniTipoHaIlSuoInizio) {
  const QList<Voce_Catalogo> catalogo = {{"0001", "0", "A"}, {"0002", "0", "B"}, {"0003", "0", "C"},
                                         {"0101", "1", "D"}, {"0102", "1", "E"}, {"0201", "7", "F"}};
  Elenco_Ritenute lista;
  QStringList esclusi;
  Numera_Ritenute(catalogo, lista, esclusi);
  EXPECT_TRUE(esclusi.isEmpty());
  for (int n = 0; n < payroll::Slot_Ritenute; ++n) {
    const bool piena = n <= 2 || n == 15 || n == 16 || n == 25;
    EXPECT_EQ(!lista[std::size_t(n)].isEmpty(), piena) << n;
  }
  EXPECT_EQ(lista[16], QStringLiteral("0102E"));
  EXPECT_EQ(lista[25], QStringLiteral("0201F"));
}

TEST(NumeraRitenute, UnTipoNonInvadeINumeriDelSuccessivo) {
  struct Caso {
    const char* tipo;
    int righe;
    int posti;
    int primo;
  };
  // Rows beyond the block are reported, not moved on. Type "1" has 10 places from 15, so of 12
  // rows the last two are excluded, starting with "0010". Number 24 is filled and 25, where the
  // next block begins, stays empty.
  for (const Caso& caso : {Caso{"0", 16, 15, 0}, Caso{"1", 12, 10, 15}, Caso{"X", 7, 5, 25}}) {
    QList<Voce_Catalogo> catalogo;
    for (int i = 0; i < caso.righe; ++i)
      catalogo << Voce_Catalogo{QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                                QString::fromLatin1(caso.tipo), QStringLiteral("R")};
    Elenco_Ritenute lista;
    QStringList esclusi;
    Numera_Ritenute(catalogo, lista, esclusi);
    EXPECT_EQ(esclusi.size(), caso.righe - caso.posti) << caso.tipo;
    EXPECT_EQ(esclusi.first(), QStringLiteral("%1").arg(caso.posti, 4, 10, QLatin1Char('0'))) << caso.tipo;
    EXPECT_TRUE(lista[std::size_t(caso.primo + caso.posti)].isEmpty()) << caso.tipo;
    EXPECT_FALSE(lista[std::size_t(caso.primo + caso.posti - 1)].isEmpty()) << caso.tipo;
  }
  EXPECT_EQ(
      payroll::Testo_Ritenute_Escluse({QStringLiteral("0015"), QStringLiteral("0016")}),
      QStringLiteral("Le seguenti ritenute non sono selezionabili perché è stato superato il numero massimo "
                     "previsto per il loro tipo: 0015, 0016"));
  EXPECT_TRUE(payroll::Testo_Ritenute_Escluse({}).isEmpty());
}

TEST(CodiceBreve, CodiciDiversiNumeriDiversi) {
  using payroll::Codice_Breve;
  // Up to four units, none of them 0: a shorter code never reads as a longer one.
  const QString conZero = QStringLiteral("A") + QChar(u'\0');
  for (const QString& lungo : {QStringLiteral("ABCDE"), conZero})
    EXPECT_FALSE(Codice_Breve(lungo)) << qPrintable(lungo);
  // The empty code is valid too. "0001", "0010" and "1000" hold the same characters in different
  // places, and "001 " ends with a blank that counts, so position and blanks must both enter the
  // number.
  const QStringList codici{QString(),
                           QStringLiteral("A"),
                           QStringLiteral("AA"),
                           QStringLiteral("0001"),
                           QStringLiteral("0010"),
                           QStringLiteral("1000"),
                           QStringLiteral("\u00e8001"),
                           QStringLiteral("001 ")};
  for (qsizetype i = 0; i < codici.size(); ++i) {
    ASSERT_TRUE(Codice_Breve(codici[i])) << qPrintable(codici[i]);
    for (qsizetype j = 0; j < i; ++j)
      EXPECT_NE(*Codice_Breve(codici[i]), *Codice_Breve(codici[j])) << qPrintable(codici[i]);
  }
  // The number depends on the characters alone: a view into the middle of a longer text gives the
  // same one.
  EXPECT_EQ(Codice_Breve(QStringLiteral("0001")), Codice_Breve(QStringView(u"X0001").mid(1)));
}

// Matching is exact, so a small "s" is not a yes. A code outside the four known ones leaves the
// caller's text as it was.
TEST(LeggiSiNo, ICodiciEsatti) {
  struct Caso {
    const char* codice;
    const char* atteso;
  };
  for (const Caso& caso : {Caso{"0", "No"}, Caso{"N", "No"}, Caso{"1", "Si"}, Caso{"S", "Si"}, Caso{"s", "x"},
                           Caso{"", "x"}, Caso{"2", "x"}}) {
    QString testo = QStringLiteral("x");
    payroll::Leggi_Si_No(QString::fromLatin1(caso.codice), testo);
    EXPECT_EQ(testo, QString::fromLatin1(caso.atteso)) << caso.codice;
  }
}

class LettureStipendi : public ProvaStipendi {
 protected:
  void SetUp() override {
    ProvaStipendi::SetUp();
    esegui(
        QStringLiteral("INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr) VALUES "
                       "('Z001', 'PERUGIA', 'PG'), ('Z002', 'ASSISI', 'PG')"));
    const QString dip = QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fs_dip_cnasc_id, "
        "fd_dip_dnasc, fs_dip_rec_comune, fs_dip_email) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // The three employees cover different gaps. The first has stray blanks and a null e-mail, the
    // second an empty birthplace code and an empty e-mail, the third a birthplace code that is not
    // in the table of municipalities.
    esegui(dip, {"Z00001", "ROSSI ", " MARIO", " RSSMRA70A01G478X ", "Z001", QDate(1970, 1, 1), "Z002",
                 QVariant()});
    esegui(dip, {"Z00002", "BIANCHI", "ANNA", "BNCNNA80A41G478X", "", QDate(1980, 1, 1), "Z001", ""});
    esegui(dip, {"Z00003", "VERDI", "LUCA", "VRDLCU75A01G478X", "Z999", QDate(1975, 1, 1), "Z001", "l@x.it"});
  }

  QString dipendente(const char* id, int tipo) {
    QString testo = QStringLiteral("prima");
    payroll::Leggi_Id_Dipendente(ambiente(), QString::fromLatin1(id), testo, tipo);
    return testo;
  }
};

// The type selects the text: 0 the name, 1 the tax code, 2 the full line, 3 the birth details.
// Stray blanks are trimmed. A null e-mail drops its label, while an empty one keeps "- E_Mail:"
// with nothing after it.
TEST_F(LettureStipendi, IlDipendenteNeiSuoiQuattroTesti) {
  EXPECT_EQ(dipendente("Z00001", 0), QStringLiteral("ROSSI MARIO"));
  EXPECT_EQ(dipendente("Z00001", 1), QStringLiteral("RSSMRA70A01G478X"));
  EXPECT_EQ(dipendente("Z00001", 2),
            QStringLiteral(" -CF:RSSMRA70A01G478X-Nato a:PERUGIA (PG) il 01/01/1970-Res. a:ASSISI (PG)"));
  EXPECT_EQ(dipendente("Z00002", 2),
            QStringLiteral(" -CF:BNCNNA80A41G478X-Nato a: il 01/01/1980-Res. a:PERUGIA (PG)- E_Mail:"));
  EXPECT_EQ(dipendente("Z00002", 3), QStringLiteral("Nato a  il 01/01/1980"));
  EXPECT_TRUE(host().messages().empty());
}

// An unknown birthplace code is reported but does not stop the text, which is built with the place
// left blank, just as for an empty code.
TEST_F(LettureStipendi, UnComuneAssenteNominaCodiceECognome) {
  host().answerMessage(
      mb::Ok, QStringLiteral("Attenzione il codice <Z999> indicato sul dipendente <VERDI> non esiste "
                             "nella tabella dei Comuni"));
  EXPECT_EQ(dipendente("Z00003", 3), QStringLiteral("Nato a  il 01/01/1975"));
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

TEST_F(LettureStipendi, UnDipendenteAssenteLasciaIlTesto) {
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Dipendente :"));
  EXPECT_EQ(dipendente("ZZZZZZ", 0), QStringLiteral("prima"));
}

// An unknown code is not treated alike everywhere. The pay structure lookup clears the text and
// says nothing, while the payment group and the appointment type show an error, and the group's
// text is seen to keep its previous value.
TEST_F(LettureStipendi, LeTabelleDiCodici) {
  QString testo = QStringLiteral("prima");
  payroll::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("1"), testo);
  EXPECT_EQ(testo, QStringLiteral("STIPENDIO TEMPO INDETERMINATO"));
  payroll::Leggi_Id_Strutt_Retr(ambiente(), QStringLiteral("99"), testo);
  EXPECT_TRUE(testo.isEmpty());
  payroll::Leggi_Id_Tipo_Nomina(ambiente(), QStringLiteral("R01"), testo);
  EXPECT_EQ(testo, QStringLiteral("R01-Contratto a tempo indeterminato"));
  payroll::Leggi_Id_Gruppo_Liq(ambiente(), QStringLiteral("01"), testo);
  EXPECT_EQ(testo, QStringLiteral("DOCENTI A TEMPO INDETERMINATO"));
  EXPECT_TRUE(host().messages().empty());
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Leggi_Id_Gruppo_Liqu :"));
  payroll::Leggi_Id_Gruppo_Liq(ambiente(), QStringLiteral("XX"), testo);
  EXPECT_EQ(testo, QStringLiteral("DOCENTI A TEMPO INDETERMINATO"));
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Leggi_Id_Tipo_Nomina :"));
  payroll::Leggi_Id_Tipo_Nomina(ambiente(), QStringLiteral("XXX"), testo);
}

// Inside a run the employees come from one read of all of them: every text as each employee's own
// read gives it, a code in other capitals found as the database finds it, an unknown code told
// every time, and no query for each further employee.
TEST_F(LettureStipendi, NellaCorsaIDipendentiDaUnaLetturaSola) {
  struct Caso {
    const char* id;
    int tipo;
  };
  const Caso casi[] = {{"Z00001", 0}, {"Z00001", 1}, {"Z00001", 2}, {"Z00002", 2},  {"Z00002", 3},
                       {"z00001", 0}, {"Z00003", 0}, {"ZZZZZZ", 0}, {"Z00001 ", 0}, {"", 1}};
  int messaggi = 0;
  host().answerAnyMessage([&messaggi](const support::ScriptedHost::Message&) {
    ++messaggi;
    return mb::Ok;
  });
  QStringList fuori;
  // These separate reads are the reference for the run below. The list repeats one employee with
  // different types and adds a small-letter code, a trailing blank, an unknown code and an empty
  // one, where a lookup in memory could differ from the database.
  for (const Caso& c : casi) fuori << dipendente(c.id, c.tipo);
  const int messaggiFuori = messaggi;
  EXPECT_EQ(fuori.at(5), QStringLiteral("ROSSI MARIO"));
  EXPECT_EQ(fuori.at(7), QStringLiteral("prima"));

  output::Memo_Letture& memo = output::memo_letture(ambiente());
  // The run lasts as long as this object, so the lookups from here to the end of the test take
  // place inside it.
  output::Memo_Letture::Corsa corsa(ambiente());
  messaggi = 0;
  QStringList dentro;
  for (const Caso& c : casi) dentro << dipendente(c.id, c.tipo);
  EXPECT_EQ(dentro, fuori);
  EXPECT_EQ(messaggi, messaggiFuori);
  // The unknown codes are told each time they are asked.
  messaggi = 0;
  // The three lookups that follow may add one query between them. The two known employees are
  // asked for texts not requested before, so their answers cannot be repeats of earlier results.
  const int query = memo.queryEseguite();
  EXPECT_EQ(dipendente("ZZZZZZ", 0), QStringLiteral("prima"));
  EXPECT_EQ(messaggi, 1);
  EXPECT_EQ(dipendente("Z00003", 1), QStringLiteral("VRDLCU75A01G478X"));
  EXPECT_EQ(dipendente("Z00002", 0), QStringLiteral("BIANCHI ANNA"));
  EXPECT_EQ(memo.queryEseguite(), query + 1);
}

}  // namespace prova_stipendi
