// The IBAN calculator's batch runs over the employees and over the creditors and debtors: which
// records are computed, what is written back, the two questions and where a run ends. The expected
// codes were worked out apart from this code (ISO 13616 mod 97 and the published CIN tables).

#include "platform/db/connessione.h"
#include "tools/iban/qvibiban.h"

#include "support/ambiente_prova.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>

namespace {

namespace mb = platform::mb;
using tools::QVIBIBAN;
using Campi = std::map<QString, QVariant>;

const QString kAcapo = QStringLiteral("\n\r");

class BatchIban : public support::TestConAmbiente {
 protected:
  BatchIban() = default;
  explicit BatchIban(const voved::OpzioniDemo& opzioni) : TestConAmbiente(opzioni) {}

  // The end messages are answered as they come; every question is scripted by its test (one that
  // is not gets OK, which ends the run, and the test's messages show it).
  void SetUp() override {
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  }

  platform::db::Connessione& db() { return ambiente().connessione(); }

  QVIBIBAN& apri() {
    auto form = std::make_unique<QVIBIBAN>(ambiente());
    QVIBIBAN& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  void inserisci(const QString& tabella, const Campi& campi) {
    QStringList nomi, segni;
    QVariantList valori;
    for (const auto& [nome, valore] : campi) {
      nomi << nome;
      segni << QStringLiteral("?");
      valori << valore;
    }
    db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, nomi.join(QLatin1Char(',')), segni.join(QLatin1Char(','))),
                 valori);
  }

  // An employee paid in mode `modo` with the given bank columns (a Null where not given).
  void dipendente(const QString& id, const QString& cognome, const Campi& altri) {
    Campi c = {{QStringLiteral("fs_dip_id"), id},
               {QStringLiteral("fs_dip_cogn"), cognome},
               {QStringLiteral("fs_dip_nome"), QStringLiteral(" PROVA ")}};
    for (const auto& [k, v] : altri) c[k] = v;
    inserisci(QStringLiteral("tb_cnl_dip"), c);
  }

  void fornitore(const QString& id, const QString& tipo, const QString& ragione, const Campi& altri) {
    Campi c = {{QStringLiteral("fs_fornit_id"), id},
               {QStringLiteral("fs_fornit_tipo"), tipo},
               {QStringLiteral("fs_fornit_ragsoc"), ragione}};
    for (const auto& [k, v] : altri) c[k] = v;
    inserisci(QStringLiteral("tb_mag_fornit"), c);
  }

  // The stored columns of one employee (or supplier), a Null as "<null>".
  QStringList riga(const QString& sql, const QVariantList& chiave) {
    auto rs = db().query(sql, chiave);
    if (rs.eof()) return {QStringLiteral("<nessuna riga>")};
    QStringList valori;
    for (int i = 0; i < rs.fieldCount(); ++i)
      valori << (rs.value(i).isNull() ? QStringLiteral("<null>") : rs.value(i).toString());
    return valori;
  }
  QStringList ibanDipendente(const QString& id) {
    return riga(QStringLiteral("SELECT fs_dip_ib_copa, fs_dip_ib_c1, fs_dip_ib_c2, fs_dip_num_c_c FROM "
                               "tb_cnl_dip WHERE fs_dip_id = ?"),
                {id});
  }
  QStringList ibanFornitore(const QString& id, const QString& tipo) {
    return riga(QStringLiteral("SELECT fs_fornit_paese, fs_fornit_cin1, fs_fornit_cin2, fs_fornit_nccb FROM "
                               "tb_mag_fornit WHERE fs_fornit_id = ? AND fs_fornit_tipo = ?"),
                {id, tipo});
  }

  // Chooses the kind `tipo` (1 employees, 2 creditors and debtors) and presses "&Elabora".
  void elabora(QVIBIBAN& f, int tipo, bool sempre = false) {
    ASSERT_TRUE(f.Tp_Elab(tipo).click());
    if (sempre) {
      ASSERT_TRUE(f.El_Sempre.tick());
    }
    ASSERT_TRUE(f.Cmd_Ok.click());
  }

  // The texts of the messages shown from the `da`-th on.
  QStringList testi(std::size_t da = 0) { return host().messageTexts().mid(static_cast<qsizetype>(da)); }
};

QStringList iban(const char* paese, const char* controllo, const char* resto, const char* conto) {
  const auto t = [](const char* s) { return s ? QString::fromLatin1(s) : QStringLiteral("<null>"); };
  return {t(paese), t(controllo), t(resto), t(conto)};
}

// Every employee's case that asks nothing: what the run writes, and what it leaves.
TEST_F(BatchIban, IDipendentiSenzaDomande) {
  const QString ib = QStringLiteral("fs_dip_ib_copa"), c1 = QStringLiteral("fs_dip_ib_c1"),
                c2 = QStringLiteral("fs_dip_ib_c2"), abi = QStringLiteral("fs_dip_banca"),
                cab = QStringLiteral("fs_dip_age_cod_id"), cc = QStringLiteral("fs_dip_num_c_c"),
                modo = QStringLiteral("fs_dip_mod_pag");
  const struct {
    const char* id;
    Campi campi;
    QStringList atteso;
  } casi[] = {
      // The registry's example, the country in small letters with a blank: written back in capitals,
      // the account completed with zeros, the rest of the IBAN after the check digits.
      {"ZA0001",
       {{modo, "01"}, {ib, "it "}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}},
       iban("IT", "60", "X", "000000123456")},
      // Post office, a four-digit ABI completed in the BBAN; an account of 12 is not written.
      {"ZA0002",
       {{modo, "02"}, {abi, "3069"}, {cab, "03200"}, {cc, "000000012345"}},
       iban("IT", "43", "R", "000000012345")},
      // Small letters in the account are capitals in the BBAN and in the account written back.
      {"ZA0003",
       {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "12ab"}},
       iban("IT", "48", "W", "0000000012AB")},
      // Check digits without the rest: computed again.
      {"ZA0004",
       {{modo, "01"}, {ib, "IT"}, {c1, "99"}, {c2, "  "}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}},
       iban("IT", "60", "X", "000000123456")},
      // Already computed, the country missing: only Italy's country code is put in.
      {"ZA0005",
       {{modo, "01"}, {c1, "11"}, {c2, "Y"}, {abi, "05428"}, {cab, "11101"}, {cc, "9"}},
       iban("IT", "11", "Y", "9")},
      // No bank codes: passed over, with the country code.
      {"ZA0006",
       {{modo, "01"}, {abi, "05428"}, {cab, ""}, {cc, "123456"}},
       iban("IT", nullptr, nullptr, "123456")},
      // Payment modes that are not exactly "01" or "02", and none: never touched.
      {"ZA0007",
       {{modo, "1"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}},
       iban(nullptr, nullptr, nullptr, "123456")},
      {"ZA0008",
       {{modo, "01 "}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}},
       iban(nullptr, nullptr, nullptr, "123456")},
      {"ZA0009", {{abi, "05428"}, {cab, "11101"}, {cc, "123456"}}, iban(nullptr, nullptr, nullptr, "123456")},
  };
  for (const auto& caso : casi) dipendente(QString::fromLatin1(caso.id), QStringLiteral("ROSSI"), caso.campi);
  QVIBIBAN& f = apri();
  elabora(f, 1);
  EXPECT_EQ(testi(), QStringList{QStringLiteral("Sono state aggiornate n.ro  4 anagrafiche.")});
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Calcolo codici IBAN BBAN"));
  EXPECT_EQ(host().messages().back().style & 0xF0, mb::Information);
  for (const auto& caso : casi) EXPECT_EQ(ibanDipendente(QString::fromLatin1(caso.id)), caso.atteso) << caso.id;
  EXPECT_EQ(f.Iban.text(), QString());
  EXPECT_EQ(f.BIBAN.text(), QString());
  EXPECT_EQ(f.pannello.caption(), QString());

  // Run again, nothing is left to compute; with "Elabora sempre" the computed ones are done again.
  std::size_t da = host().messages().size();
  elabora(f, 1);
  EXPECT_EQ(testi(da), QStringList{QStringLiteral("Non ci sono anagrafiche da aggiornare.")});
  da = host().messages().size();
  elabora(f, 1, true);
  EXPECT_EQ(testi(da), QStringList{QStringLiteral("Sono state aggiornate n.ro  5 anagrafiche.")});
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZA0005")), iban("IT", "32", "D", "000000000009"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZA0006")), iban("IT", nullptr, nullptr, "123456"))
      << "a record without bank codes is passed over even with Elabora sempre";
}

// The creditors' and debtors' run: its own codes, the CIN alone, blanks that count as missing.
TEST_F(BatchIban, ICreditoriEDebitori) {
  const QString paese = QStringLiteral("fs_fornit_paese"), c1 = QStringLiteral("fs_fornit_cin1"),
                c2 = QStringLiteral("fs_fornit_cin2"), abi = QStringLiteral("fs_fornit_abi"),
                cab = QStringLiteral("fs_fornit_cab"), cc = QStringLiteral("fs_fornit_nccb"),
                cod = QStringLiteral("fs_fornit_codpag");
  fornitore("ZF0001", "C", "UNO", {{cod, "0001"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}});
  // The same code as a debtor, in the post office's mode.
  fornitore("ZF0001", "D", "UNO DEBITORE", {{cod, "0002"}, {abi, "07601"}, {cab, "03000"}, {cc, "000012345678"}});
  // An ABI of blanks: passed over without a word (the values are trimmed).
  fornitore("ZF0002", "C", "DUE", {{cod, "0001"}, {abi, "     "}, {cab, "11101"}, {cc, "123456"}});
  // "01" is no payment code of theirs.
  fornitore("ZF0003", "C", "TRE", {{cod, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}});
  fornitore("ZF0004", "D", "QUATTRO", {{cod, "0002"}, {paese, "IT"}, {c1, "71"}, {c2, "M"}, {abi, "07601"},
                                       {cab, "03000"}, {cc, "000012345678"}});
  QVIBIBAN& f = apri();
  elabora(f, 2);
  EXPECT_EQ(testi(), QStringList{QStringLiteral("Sono state aggiornate n.ro  2 anagrafiche.")});
  EXPECT_EQ(ibanFornitore("ZF0001", "C"), iban("IT", "60", "X", "000000123456"));
  EXPECT_EQ(ibanFornitore("ZF0001", "D"), iban("IT", "71", "M", "000012345678"));
  EXPECT_EQ(ibanFornitore("ZF0002", "C"), iban("IT", nullptr, nullptr, "123456"));
  EXPECT_EQ(ibanFornitore("ZF0003", "C"), iban(nullptr, nullptr, nullptr, "123456"));
  EXPECT_EQ(ibanFornitore("ZF0004", "D"), iban("IT", "71", "M", "000012345678"));
}

// The missing-elements question: what it lists, Yes passes the record over, No ends the run there.
TEST_F(BatchIban, GliElementiMancanti) {
  const QString abi = QStringLiteral("fs_dip_banca"), cab = QStringLiteral("fs_dip_age_cod_id"),
                cc = QStringLiteral("fs_dip_num_c_c"), modo = QStringLiteral("fs_dip_mod_pag");
  const QString chiusura = QStringLiteral(". Prosegui con la elaborazione dei successivi dipendenti ?");
  const struct {
    const char* id;
    Campi campi;
    QString mancano;
  } casi[] = {
      // Blanks are a value as stored: the computation finds the ABI missing.
      {"ZB0001", {{abi, "     "}, {cab, "11101"}, {cc, "123456"}}, QStringLiteral(" Codice ABI, ")},
      // Bank codes that the BBAN could only hold cut or wrong.
      {"ZB0002", {{abi, "054281"}, {cab, "11101"}, {cc, "123456"}}, QStringLiteral(" Codice ABI, ")},
      {"ZB0003", {{abi, "05428"}, {cab, "1110A"}, {cc, "123456"}}, QStringLiteral(" Codice CAB, ")},
      // 13 digits; and 13 characters with separators are still 13 without them.
      {"ZB0004", {{abi, "05428"}, {cab, "11101"}, {cc, "1234567890123"}}, QStringLiteral(" C/C ")},
      {"ZB0005", {{abi, "0"}, {cab, "11101"}, {cc, "12.345678901234"}}, QStringLiteral(" Codice ABI,  C/C ")},
      {"ZB0006", {{abi, "05428"}, {cab, "11101"}, {cc, "000"}}, QStringLiteral(" C/C ")},
  };
  for (const auto& caso : casi) {
    Campi campi = caso.campi;
    campi[modo] = QStringLiteral("01");
    dipendente(QString::fromLatin1(caso.id), QStringLiteral("VERDI"), campi);
  }
  QVIBIBAN& f = apri();
  for (const auto& caso : casi) {
    const QString attesa = QStringLiteral("Sul Dipendente VERDI PROVA non sono presenti i seguenti elementi:") + kAcapo +
                           caso.mancano + chiusura;
    host().answerMessage(mb::Yes, attesa, [&] { EXPECT_FALSE(db().inTransaction()) << caso.id; });
  }
  elabora(f, 1);
  ASSERT_EQ(host().messages().size(), std::size(casi) + 1);
  for (std::size_t i = 0; i < std::size(casi); ++i) {
    EXPECT_EQ(host().messages()[i].text,
              QStringLiteral("Sul Dipendente VERDI PROVA non sono presenti i seguenti elementi:") + kAcapo +
                  casi[i].mancano + chiusura);
    EXPECT_EQ(host().messages()[i].title, QStringLiteral("Attenzione!"));
    EXPECT_EQ(host().messages()[i].style, mb::YesNo);
  }
  EXPECT_EQ(testi().last(), QStringLiteral("Non ci sono anagrafiche da aggiornare."));
  // Passed over at Yes: the country code only, the stored account as it was.
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZB0004")), iban("IT", nullptr, nullptr, "1234567890123"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZB0005")), iban("IT", nullptr, nullptr, "12.345678901234"));

  // No ends the run on the record asked about, which gets no country code; the ones after it wait.
  db().execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_ib_copa = NULL WHERE fs_dip_id LIKE 'ZB%'"));
  const std::size_t da = host().messages().size();
  host().answerMessage(mb::No, QStringLiteral("Sul Dipendente VERDI PROVA"));
  elabora(f, 1);
  EXPECT_EQ(testi(da).size(), 2);
  EXPECT_EQ(testi(da).last(), QStringLiteral("Non ci sono anagrafiche da aggiornare."));
  for (const auto& caso : casi) EXPECT_EQ(ibanDipendente(QString::fromLatin1(caso.id)).first(), QStringLiteral("<null>"));
}

// The separators question: Yes computes the account without them; a cleaned account of 12 keeps its
// stored separators, a shorter one is written completed with zeros; No ends the run, keeping and
// counting what was done before.
TEST_F(BatchIban, ISeparatoriNelConto) {
  const QString abi = QStringLiteral("fs_dip_banca"), cab = QStringLiteral("fs_dip_age_cod_id"),
                cc = QStringLiteral("fs_dip_num_c_c"), modo = QStringLiteral("fs_dip_mod_pag");
  dipendente("ZC0001", "BIANCHI", {{modo, "01"}, {abi, "03069"}, {cab, "03200"}, {cc, "1.2.3,4"}});
  dipendente("ZC0002", "BIANCHI", {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "1234567.89012"}});
  dipendente("ZC0003", "BIANCHI", {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "12,3456"}});
  dipendente("ZC0004", "BIANCHI", {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}});
  const QString domanda = QStringLiteral("Sul n.ro di C/C di BIANCHI PROVA sono presenti i caratteri <.> o <,>, non "
                                         "ammessi nella sintassi dei Numeri di C/C:") +
                          kAcapo + QStringLiteral("Prosegui con la elaborazione, rimuovendo i suddetti caratteri?");
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::Yes, domanda);
  host().answerMessage(mb::No, domanda);
  QVIBIBAN& f = apri();
  elabora(f, 1);
  ASSERT_EQ(testi().size(), 4);
  EXPECT_EQ(testi()[0], domanda);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Attenzione!"));
  EXPECT_EQ(host().messages()[0].style, mb::YesNo);
  EXPECT_EQ(testi()[3], QStringLiteral("Sono state aggiornate n.ro  2 anagrafiche."));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZC0001")), iban("IT", "76", "H", "000000001234"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZC0002")), iban("IT", "35", "Q", "1234567.89012"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZC0003")), iban(nullptr, nullptr, nullptr, "12,3456"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZC0004")), iban(nullptr, nullptr, nullptr, "123456"));
}

// A creditor or debtor is named by its kind in the missing-elements question.
TEST_F(BatchIban, IlDebitoreNellaDomanda) {
  fornitore("ZD0001", "D", " ENTE ", {{QStringLiteral("fs_fornit_codpag"), "0002"},
                                      {QStringLiteral("fs_fornit_abi"), "07601"},
                                      {QStringLiteral("fs_fornit_cab"), "03000"},
                                      {QStringLiteral("fs_fornit_nccb"), "0"}});
  fornitore("ZD0002", "C", "DITTA", {{QStringLiteral("fs_fornit_codpag"), "0001"},
                                     {QStringLiteral("fs_fornit_paese"), "F"},
                                     {QStringLiteral("fs_fornit_abi"), "07601"},
                                     {QStringLiteral("fs_fornit_cab"), "03000"},
                                     {QStringLiteral("fs_fornit_nccb"), "1"}});
  host().answerMessage(mb::Yes);
  host().answerMessage(mb::Yes);
  QVIBIBAN& f = apri();
  elabora(f, 2);
  ASSERT_EQ(testi().size(), 3);
  EXPECT_EQ(testi()[0], QStringLiteral("Sul Debitore ENTE non sono presenti i seguenti elementi:") + kAcapo +
                            QStringLiteral(" C/C . Prosegui con la elaborazione dei successivi Deb./Cred.?"));
  EXPECT_EQ(testi()[1], QStringLiteral("Sul Creditore DITTA non sono presenti i seguenti elementi:") + kAcapo +
                            QStringLiteral("Cod. ISO errato . Prosegui con la elaborazione dei successivi Deb./Cred.?"));
  EXPECT_EQ(ibanFornitore("ZD0002", "C"), iban("F", nullptr, nullptr, "1"));
}

// A write the database refuses undoes the records since the last question, is told naming the run,
// and ends it; the count is that of the records kept.
TEST_F(BatchIban, UnaScritturaRifiutata) {
  const QString abi = QStringLiteral("fs_dip_banca"), cab = QStringLiteral("fs_dip_age_cod_id"),
                cc = QStringLiteral("fs_dip_num_c_c"), modo = QStringLiteral("fs_dip_mod_pag");
  dipendente("ZE0001", "NERI", {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}});
  dipendente("ZE0002", "NERI", {{modo, "01"}, {abi, "03069"}, {cab, "03200"}, {cc, "1234.5"}});
  dipendente("ZE0003", "NERI", {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}});
  dipendente("ZE0004", "NERI", {{modo, "01"}, {abi, "05428"}, {cab, "11101"}, {cc, "123456"}});
  QSqlQuery q(db().database());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER rifiuta_iban BEFORE UPDATE ON tb_cnl_dip WHEN NEW.fs_dip_id = "
                                    "'ZE0004' BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END")))
      << q.lastError().text().toStdString();
  host().answerMessage(mb::Yes, QStringLiteral("Sul n.ro di C/C di NERI PROVA"));
  host().answerMessage(mb::Ok, QStringLiteral("Elabora_Dipendenti"));
  QVIBIBAN& f = apri();
  elabora(f, 1);
  ASSERT_EQ(testi().size(), 3);
  EXPECT_TRUE(testi()[1].startsWith(QStringLiteral("Si è verificato il seguente errore nella Sub Elabora_Dipendenti :") + kAcapo))
      << testi()[1].toStdString();
  EXPECT_TRUE(testi()[1].contains(QStringLiteral("scrittura rifiutata"))) << testi()[1].toStdString();
  EXPECT_EQ(host().messages()[1].style & 0xF0, mb::Critical);
  EXPECT_EQ(testi()[2], QStringLiteral("Sono state aggiornate n.ro  1 anagrafiche."));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZE0001")), iban("IT", "60", "X", "000000123456"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZE0002")), iban(nullptr, nullptr, nullptr, "1234.5"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("ZE0003")), iban(nullptr, nullptr, nullptr, "123456"));
  EXPECT_FALSE(db().inTransaction());
}

// More records than a 16-bit count holds are counted whole.
TEST_F(BatchIban, OltreTrentaduemilaAnagrafiche) {
  QSqlQuery q(db().database());
  ASSERT_TRUE(q.exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) INSERT INTO tb_mag_fornit "
      "(fs_fornit_id, fs_fornit_tipo, fs_fornit_ragsoc, fs_fornit_codpag, fs_fornit_abi, fs_fornit_cab, "
      "fs_fornit_nccb) SELECT printf('Z%05d', i), 'C', 'DITTA', '0001', '05428', '11101', '123456' FROM n")))
      << q.lastError().text().toStdString();
  QVIBIBAN& f = apri();
  elabora(f, 2);
  EXPECT_EQ(testi(), QStringList{QStringLiteral("Sono state aggiornate n.ro  32768 anagrafiche.")});
  EXPECT_EQ(db().query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_fornit WHERE fs_fornit_cin1 = '60' AND "
                                      "fs_fornit_cin2 = 'X' AND fs_fornit_nccb = '000000123456'"))
                .value(0)
                .toInt(),
            32768);
}

// The demo's records of the utilities: the employees' and the creditors' runs fill those without
// IBAN parts, leave the computed ones, and the staff's IBAN reads whole from its three parts.
class BatchIbanDemo : public BatchIban {
 protected:
  static voved::OpzioniDemo opzioni() {
    voved::OpzioniDemo o;
    o.strumentiUtilita = true;
    return o;
  }
  BatchIbanDemo() : BatchIban(opzioni()) {}
};

TEST_F(BatchIbanDemo, SulleAnagraficheDellaDemo) {
  host().answerMessage(mb::Yes, QStringLiteral("Sul n.ro di C/C di BANCARI BRUNO"));
  QVIBIBAN& f = apri();
  elabora(f, 1);
  EXPECT_EQ(testi().last(), QStringLiteral("Sono state aggiornate n.ro  2 anagrafiche."));
  EXPECT_EQ(ibanDipendente(QStringLiteral("005301")), iban("IT", "60", "X", "000000123456"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("005302")), iban("IT", "43", "R", "000000012345"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("005303")), iban("IT", "71", "M", "000012345678"));
  EXPECT_EQ(ibanDipendente(QStringLiteral("005304")), iban("IT", nullptr, nullptr, nullptr));
  const std::size_t da = host().messages().size();
  elabora(f, 2);
  EXPECT_EQ(testi(da), QStringList{QStringLiteral("Sono state aggiornate n.ro  2 anagrafiche.")});
  EXPECT_EQ(ibanFornitore(QStringLiteral("IB0001"), QStringLiteral("C")), iban("IT", "60", "X", "000000123456"));
  EXPECT_EQ(ibanFornitore(QStringLiteral("IB0002"), QStringLiteral("D")), iban("IT", "71", "M", "000012345678"));
  EXPECT_EQ(ibanFornitore(QStringLiteral("IB0003"), QStringLiteral("C")), iban("IT", nullptr, nullptr, nullptr));
  EXPECT_EQ(ibanFornitore(QStringLiteral("IB0005"), QStringLiteral("C")),
            iban(nullptr, nullptr, nullptr, "000000004711"));
}

}  // namespace
