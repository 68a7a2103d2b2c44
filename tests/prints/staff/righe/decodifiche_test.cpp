/*
 * Exercises the lookups that turn a stored code into the text printed for it, mostly through a
 * Decodifiche object on the test database. A typical test presets the output text, calls a lookup
 * and checks the text, the messages shown by the host and, where reuse matters, the number of
 * queries counted by the read memo. What happens to the text on failure differs between lookups:
 * some keep it, some empty it, one puts the code there. Memo and lookups share one environment, so
 * a run opened on it makes them reuse what they have read.
 */
#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_anagrafe.h"
#include "prints/staff/decodifiche_assenze.h"
#include "prints/staff/decodifiche_contabili.h"
#include "prints/staff/decodifiche_servizi.h"

#include "platform/forms/host.h"
#include "prova_righe.h"
#include "shell/messaggi.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff;
namespace mb = platform::mb;

const QString kNonTrovato = QStringLiteral(
    " 3021-BOF o EOF è True oppure il record corrente è stato eliminato. L'operazione richiesta richiede un "
    "record corrente.");

// Builds the whole message so that comparisons can be exact: heading, name and " :", then
// shell::ACapo, then the error. The error texts passed in begin with their own blank, as none is
// added here.
QString errore(const QString& nomeSub, const QString& numeroEDescrizione) {
  return QStringLiteral("Si è verificato il seguente errore nella Sub ") + nomeSub + QStringLiteral(" :") +
         shell::ACapo + numeroEDescrizione;
}

// Base of the lookup tests. Call attendiMessaggio before the lookup that raises the message,
// because it also gives the host the OK to answer with, and controllaMessaggi at the end.
class Decodifica : public support::TestConAmbiente {
 protected:
  output::Memo_Letture& memo = output::memo_letture(ambiente());
  Decodifiche d{ambiente()};

  void esegui(const QString& sql, const QVariantList& parametri = {}) {
    ambiente().connessione().execute(sql, parametri);
  }
  // The only message shown since the last call, exactly.
  void attendiMessaggio(const QString& testo) {
    host().answerMessage(mb::Ok, testo);
    atteso_ << testo;
  }
  void controllaMessaggi() {
    // The whole list since the start of the test is compared, order and repeats included, and
    // atteso_ is not cleared in between. With nothing expected, the check means that no message
    // appeared.
    QStringList visti = host().messageTexts();
    EXPECT_EQ(visti, atteso_);
  }

 private:
  QStringList atteso_;
};

// The lookups of a service's codes that read one description column.
struct Membro {
  // Name as it appears in the error message, accents included; it can differ from the C++ name, as
  // in Leggi_Id_Tipo_Attività and Leggi_Id_Tipo_Attivita.
  const char* nomeSub;
  void (*lookup)(Decodifiche&, const QString&, QString&);
  const char* tabella;
  const char* chiave;
  const char* descrizione;
  // True when a blank code empties the description without a query; false when the blank code is
  // searched like any other.
  bool guardia;
};

// GoogleTest calls this to describe the parameter, so a failing case shows its table instead of
// raw bytes.
void PrintTo(const Membro& m, std::ostream* os) {
  *os << m.tabella;
}

class CodiciServizio : public Decodifica, public ::testing::WithParamInterface<Membro> {
 protected:
  void SetUp() override {
    const Membro& m = GetParam();
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // values are bound, which also lets Z8 get a real NULL.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                            .arg(QString::fromLatin1(m.tabella), QString::fromLatin1(m.chiave),
                                 QString::fromLatin1(m.descrizione));
    esegui(sql, {QStringLiteral("Z9"), QStringLiteral("Descrizione Z9")});
    esegui(sql, {QStringLiteral("Z8"), QVariant()});
  }
  QString nome() const { return QString::fromUtf8(GetParam().nomeSub); }
};

TEST_P(CodiciServizio, TrovatoNonTrovatoENull) {
  const Membro& m = GetParam();
  // The word prima stands for what the caller already had; finding it afterwards shows that the
  // lookup left the text alone.
  QString descr = QStringLiteral("prima");
  m.lookup(d, QStringLiteral("Z9"), descr);
  EXPECT_EQ(descr, QStringLiteral("Descrizione Z9"));

  // The code is compared as passed: with its blanks it is another code.
  attendiMessaggio(errore(nome(), kNonTrovato));
  descr = QStringLiteral("prima");
  m.lookup(d, QStringLiteral("Z9 "), descr);
  EXPECT_EQ(descr, QStringLiteral("prima"));

  attendiMessaggio(errore(nome(), QStringLiteral(" 94-Utilizzo non valido di Null")));
  // Z8 exists but its description is null. That is error 94, not a missing record, and the
  // previous text survives here as well.
  m.lookup(d, QStringLiteral("Z8"), descr);
  EXPECT_EQ(descr, QStringLiteral("prima"));
  controllaMessaggi();
}

TEST_P(CodiciServizio, CodiceVuoto) {
  const Membro& m = GetParam();
  QString descr = QStringLiteral("prima");
  // The count is taken after SetUp and just before the call, so the difference belongs to this
  // lookup alone.
  const int query = memo.queryEseguite();
  // Three blanks count as empty for a guarded lookup: prima becomes an empty text and no query is
  // spent. Unguarded, they cost one query, which finds nothing, and prima stays.
  if (m.guardia) {
    m.lookup(d, QStringLiteral("   "), descr);
    EXPECT_EQ(descr, QString());
    EXPECT_EQ(memo.queryEseguite(), query);
  } else {
    attendiMessaggio(errore(nome(), kNonTrovato));
    m.lookup(d, QStringLiteral("   "), descr);
    EXPECT_EQ(descr, QStringLiteral("prima"));
    EXPECT_EQ(memo.queryEseguite(), query + 1);
  }
  controllaMessaggi();
}

// Each entry runs both tests above. A new lookup can join if it has this signature and reads one
// column by one key. Its last value must say how it treats a blank code, which is not uniform:
// Leggi_Id_Tipo_Servizio is guarded, Leggi_Id_Tipo_Nomina is not.
INSTANTIATE_TEST_SUITE_P(
    Membri, CodiciServizio,
    ::testing::Values(
        Membro{"Leggi_Id_Tipo_Nomina", Leggi_Id_Tipo_Nomina, "tb_per_tnom", "fs_tnom_id", "fs_tnom_desc",
               false},
        Membro{"Leggi_Id_Tipo_Servizio", Leggi_Id_Tipo_Servizio, "tb_per_tpserv", "fs_tpserv_id",
               "fs_tpserv_desc", true},
        Membro{"Leggi_Id_Tipo_Attività", Leggi_Id_Tipo_Attivita, "tb_per_tpatt", "fs_tpatt_id",
               "fs_tpatt_desc", true},
        Membro{"Leggi_Id_Tipo_Posto", Leggi_Id_Tipo_Posto, "tb_gra_tipigra", "fs_tipigra_id",
               "fs_tipigra_desc", false},
        Membro{"Leggi_Id_Classe_Concorso", Leggi_Id_Classe_Concorso, "tb_per_clcon", "fs_clcon_id",
               "fs_clcon_desc", false},
        Membro{"Leggi_Id_Profilo", Leggi_Id_Profilo, "tb_gra_mans", "fs_mans_id", "fs_mans_desc", true},
        Membro{"Leggi_Id_Qualifica_Retributiva", Leggi_Id_Qualifica_Retributiva, "tb_cnl_cod_liv",
               "fs_liv_id", "fs_liv_desc", false},
        Membro{"Leggi_Id_Ente_Pagante", Leggi_Id_Ente_Pagante, "tb_usr_enti", "fs_enti_id", "fs_enti_desc",
               true},
        Membro{"Leggi_Id_Situazione_Previdenziale", Leggi_Id_Situazione_Previdenziale, "tb_per_prev",
               "fs_prev_id", "fs_prev_desc", true},
        Membro{"Leggi_Id_Materia", Leggi_Id_Materia, "tb_alu_mat", "fs_mat_id", "fs_mat_desc", true}));

TEST_F(Decodifica, AutoritaNominaNominaIlCodiceNelMessaggio) {
  esegui(QStringLiteral("INSERT INTO tb_per_autn (fs_autn_id, fs_autn_desc) VALUES ('Z9', 'Dirigente')"));
  QString descr;
  Leggi_Id_Autorita_Nomina(d, QStringLiteral("Z9"), descr);
  EXPECT_EQ(descr, QStringLiteral("Dirigente"));
  // This lookup puts the requested code after its name in the heading, so it does not fit the
  // common test above, which expects the bare name.
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Autorità_Nomina con Id ZZ"), kNonTrovato));
  descr.clear();
  Leggi_Id_Autorita_Nomina(d, QStringLiteral("ZZ"), descr);
  EXPECT_EQ(descr, QString());
  controllaMessaggi();
}

TEST_F(Decodifica, SedeDiServizioCodiceEDescrizione) {
  esegui(QStringLiteral(
      "INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc) VALUES ('ZZEE00001', 'Scuola Z')"));
  esegui(
      QStringLiteral("INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_desc) VALUES ('ZZEE00002', NULL)"));
  QString descr;
  Leggi_Id_Sede_Servizio(d, QStringLiteral("ZZEE00001"), descr);
  EXPECT_EQ(descr, QStringLiteral("ZZEE00001 - Scuola Z"));
  Leggi_Id_Sede_Servizio(d, QStringLiteral("ZZEE00002"), descr);
  // The code is put before the description, and a null description counts as empty: the result
  // ends in " - " and no error 94 is raised, unlike in the lookups of CodiciServizio.
  EXPECT_EQ(descr, QStringLiteral("ZZEE00002 - "));
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Sede_Servizio"), kNonTrovato));
  Leggi_Id_Sede_Servizio(d, QStringLiteral("ZZEE00003"), descr);
  EXPECT_EQ(descr, QStringLiteral("ZZEE00002 - "));
  controllaMessaggi();
}

TEST_F(Decodifica, SiNo) {
  struct Caso {
    const char* id;
    const char* atteso;
  };
  // Of these ids only 1, S, 0 and N are recognised. Lower case, a leading blank or an empty id
  // leaves the text untouched rather than blank.
  const Caso casi[] = {{"1", "Si"},    {"S", "Si"},    {"0", "No"},   {"N", "No"},    {"s", "prima"},
                       {"n", "prima"}, {"2", "prima"}, {"", "prima"}, {" 1", "prima"}};
  for (const Caso& c : casi) {
    QString descr = QStringLiteral("prima");
    Leggi_Si_No(QString::fromLatin1(c.id), descr);
    EXPECT_EQ(descr, QString::fromLatin1(c.atteso)) << c.id;
  }
}

TEST_F(Decodifica, ClasseAnnoDiCorsoESezione) {
  // The key is school, school year and class id together. The printed text comes from the course
  // year and the section, not from the id: 3BZ gives 3 and B, so "3B", while 4Z has a null section
  // and gives just "4".
  const QString sql = QStringLiteral(
      "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
      "fs_classi_Sez) "
      "VALUES (?, ?, ?, ?, ?)");
  esegui(sql,
         {QStringLiteral("Z001"), QStringLiteral("2023"), QStringLiteral("3BZ"), 3, QStringLiteral("B")});
  esegui(sql, {QStringLiteral("Z001"), QStringLiteral("2023"), QStringLiteral("4Z"), 4, QVariant()});
  QString descr;
  Leggi_Id_Classe(d, QStringLiteral("Z001"), QStringLiteral("2023"), QStringLiteral("3BZ"), descr);
  EXPECT_EQ(descr, QStringLiteral("3B"));
  Leggi_Id_Classe(d, QStringLiteral("Z001"), QStringLiteral("2023"), QStringLiteral("4Z"), descr);
  EXPECT_EQ(descr, QStringLiteral("4"));
  // Another school year is another class.
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Classe"), kNonTrovato));
  Leggi_Id_Classe(d, QStringLiteral("Z001"), QStringLiteral("2024"), QStringLiteral("3BZ"), descr);
  EXPECT_EQ(descr, QStringLiteral("4"));
  controllaMessaggi();
}

TEST_F(Decodifica, OgniCodiceSiLeggeUnaVoltaPerStampaConGliStessiMessaggi) {
  esegui(QStringLiteral("INSERT INTO tb_per_tnom (fs_tnom_id, fs_tnom_desc) VALUES ('Z9', 'Nomina Z')"));
  QString descr;
  {
    // The run lasts as long as this object, so the inner braces set where reuse ends; the lookup
    // after them has to reach the table again.
    const output::Memo_Letture::Corsa corsa(ambiente());
    Leggi_Id_Tipo_Nomina(d, QStringLiteral("Z9"), descr);
    // Taken after the first lookup, so the query that fills the memo is not counted against the
    // second.
    const int dopoPrima = memo.queryEseguite();
    // A change made during the run is not seen by it.
    esegui(QStringLiteral("UPDATE tb_per_tnom SET fs_tnom_desc = 'Nomina cambiata' WHERE fs_tnom_id = 'Z9'"));
    Leggi_Id_Tipo_Nomina(d, QStringLiteral("Z9"), descr);
    EXPECT_EQ(memo.queryEseguite(), dopoPrima);
    EXPECT_EQ(descr, QStringLiteral("Nomina Z"));

    // A missing code is not kept: read and reported each time it is asked for.
    attendiMessaggio(errore(QStringLiteral("Leggi_Id_Tipo_Nomina"), kNonTrovato));
    attendiMessaggio(errore(QStringLiteral("Leggi_Id_Tipo_Nomina"), kNonTrovato));
    Leggi_Id_Tipo_Nomina(d, QStringLiteral("Z7"), descr);
    Leggi_Id_Tipo_Nomina(d, QStringLiteral("Z7"), descr);
    EXPECT_EQ(memo.queryEseguite(), dopoPrima + 2);
  }

  // After the run the table is read as it is then.
  Leggi_Id_Tipo_Nomina(d, QStringLiteral("Z9"), descr);
  EXPECT_EQ(descr, QStringLiteral("Nomina cambiata"));
  controllaMessaggi();
}

TEST_F(Decodifica, TabellaMancanteRiportaLaQueryLaLetturaELaChiusura) {
  esegui(QStringLiteral("DROP TABLE tb_per_prev"));
  const QString nome = QStringLiteral("Leggi_Id_Situazione_Previdenziale");
  // The first message carries the database's own error text, so it is answered by the lookup name
  // and left out of atteso_. For that reason the test checks the count and the heading instead of
  // calling controllaMessaggi.
  host().answerMessage(mb::Ok, nome);
  attendiMessaggio(errore(nome, QStringLiteral(" 3704-Operazione non consentita se l'oggetto è chiuso.")));
  attendiMessaggio(errore(nome, QStringLiteral(" 3704-Operazione non consentita se l'oggetto è chiuso.")));
  QString descr = QStringLiteral("prima");
  Leggi_Id_Situazione_Previdenziale(d, QStringLiteral("01"), descr);
  EXPECT_EQ(descr, QStringLiteral("prima"));
  ASSERT_EQ(host().messages().size(), 3u);
  EXPECT_TRUE(host().messages()[0].text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub ") + nome + QStringLiteral(" :")));
}

// ---- Personal data -------------------------------------------------------------------------------

class DecodificaAnagrafe : public Decodifica {
 protected:
  void SetUp() override {
    const QString comune = QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_cap) VALUES (?, ?, "
        "?, ?)");
    esegui(comune, {QStringLiteral("Z00001"), QStringLiteral("ROMA Z"), QStringLiteral("RM"),
                    QStringLiteral("00100")});
    esegui(comune, {QStringLiteral("Z00002"), QStringLiteral("SENZA PROV"), QVariant(), QVariant()});
  }
};

TEST_F(DecodificaAnagrafe, ComunePerTipoDiRisposta) {
  struct Caso {
    const char* id;
    int tp;
    const char* atteso;
  };
  // The number chooses which part comes back. An unlisted one such as 7 leaves the text alone, and
  // a blank code empties it. A null province becomes empty without an error: alone it gives an
  // empty text, with the name it gives "SENZA PROV ()".
  const Caso casi[] = {
      {"Z00001", Comune_Nome, "ROMA Z"},
      {"Z00001", Comune_Provincia, "RM"},
      {"Z00001", Comune_Cap, "00100"},
      {"Z00001", Comune_Nome_E_Provincia, "ROMA Z (RM)"},
      {"Z00001", 7, "prima"},
      {"   ", Comune_Nome, ""},
      {"Z00002", Comune_Provincia, ""},
      {"Z00002", Comune_Nome_E_Provincia, "SENZA PROV ()"},
  };
  for (const Caso& c : casi) {
    QString descr = QStringLiteral("prima");
    Leggi_Id_Comune(d, QString::fromLatin1(c.id), c.tp, descr, QStringLiteral("ROSSI"));
    EXPECT_EQ(descr, QString::fromLatin1(c.atteso)) << c.id << " " << c.tp;
  }
  controllaMessaggi();
}

TEST_F(DecodificaAnagrafe, ComuneNonTrovatoNominaIlDipendente) {
  attendiMessaggio(QStringLiteral(
      "Attenzione il codice <Z00009> indicato sul dipendente <ROSSI> non esiste nella tabella dei Comuni"));
  QString descr = QStringLiteral("prima");
  Leggi_Id_Comune(d, QStringLiteral("Z00009"), Comune_Nome, descr, QStringLiteral("ROSSI"));
  // Unlike the service codes, an unknown town has a message of its own, naming the code and the
  // employee passed as last argument, and it empties the text.
  EXPECT_EQ(descr, QString());
  controllaMessaggi();
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

TEST_F(DecodificaAnagrafe, ScuolaConIlSuoComune) {
  const QString sql = QStringLiteral(
      "INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_com_id, fs_user_cod_mec) "
      "VALUES (?, "
      "?, ?, ?, ?)");
  esegui(sql, {QStringLiteral("Z001"), QStringLiteral("I.C."), QStringLiteral("DANTE"),
               QStringLiteral("Z00001"), QStringLiteral("RMIC00001")});
  esegui(sql, {QStringLiteral("Z002"), QStringLiteral("I.C."), QStringLiteral("PETRARCA"),
               QStringLiteral(" "), QStringLiteral("RMIC00002")});
  QString descr;
  // The parts are joined with " - " whatever they hold. Z002 has a blank town code, so the town is
  // empty and two separators stand next to each other; no message is given for it.
  Leggi_Id_Scuola_Istituto(d, QStringLiteral("Z001"), descr, QString());
  EXPECT_EQ(descr, QStringLiteral("I.C. - DANTE - ROMA Z (RM) - Cod.Mec.:RMIC00001"));
  Leggi_Id_Scuola_Istituto(d, QStringLiteral("Z002"), descr, QString());
  EXPECT_EQ(descr, QStringLiteral("I.C. - PETRARCA -  - Cod.Mec.:RMIC00002"));
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Scuola_Istituto"), kNonTrovato));
  Leggi_Id_Scuola_Istituto(d, QStringLiteral("Z003"), descr, QString());
  EXPECT_EQ(descr, QStringLiteral("I.C. - PETRARCA -  - Cod.Mec.:RMIC00002"));
  controllaMessaggi();
}

TEST_F(DecodificaAnagrafe, StatoCivileSecondoIlSesso) {
  struct Caso {
    const char* codice;
    const char* sesso;
    const char* atteso;
  };
  // Only a capital M gives the masculine form; m and an empty sex fall to the feminine. The code
  // must match exactly, so 01 is not taken as 1 and prints blank.
  const Caso casi[] = {{"0", "M", "Celibe"},    {"0", "F", "Nubile"},
                       {"1", "M", "Coniugato"}, {"1", "m", "Coniugata"},
                       {"2", "", "Separata"},   {"3", "M", "Divorziato"},
                       {"4", "F", "Vedova"},    {"01", "M", ""},
                       {"5", "M", ""},          {"", "M", ""}};
  for (const Caso& c : casi) {
    QString descr;
    Leggi_Stato_Civile(QString::fromLatin1(c.codice), QString::fromLatin1(c.sesso), descr);
    EXPECT_EQ(descr, QString::fromLatin1(c.atteso)) << c.codice << c.sesso;
  }
}

TEST_F(DecodificaAnagrafe, FrazioniEAsl) {
  esegui(QStringLiteral("INSERT INTO tb_usr_fraz (fs_fraz_id, fs_fraz_desc) VALUES ('900001', 'BORGO Z')"));
  esegui(QStringLiteral("INSERT INTO tb_per_usl (fs_usl_id, fs_usl_desc) VALUES ('900001', 'ASL Z')"));
  // Two codes that mean none are tried: 0 for Leggi_Id_Frazioni and an empty text for
  // Leggi_Id_Asl. Both empty the description without adding a query.
  const int query = memo.queryEseguite();
  QString descr = QStringLiteral("prima");
  Leggi_Id_Frazioni(d, QStringLiteral("0"), descr);
  EXPECT_EQ(descr, QString());
  descr = QStringLiteral("prima");
  Leggi_Id_Asl(d, QStringLiteral(""), descr);
  EXPECT_EQ(descr, QString());
  EXPECT_EQ(memo.queryEseguite(), query);

  Leggi_Id_Frazioni(d, QStringLiteral("900001"), descr);
  EXPECT_EQ(descr, QStringLiteral("BORGO Z"));
  Leggi_Id_Asl(d, QStringLiteral("900001"), descr);
  EXPECT_EQ(descr, QStringLiteral("ASL Z"));

  // Not found: the hamlet prints blank, the health authority keeps what it had.
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Frazioni"), kNonTrovato));
  Leggi_Id_Frazioni(d, QStringLiteral("900009"), descr);
  EXPECT_EQ(descr, QString());
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Asl"), kNonTrovato));
  // Preset again because the lookup before has emptied it; otherwise an untouched and an emptied
  // text would look the same.
  descr = QStringLiteral("prima");
  Leggi_Id_Asl(d, QStringLiteral("900009"), descr);
  EXPECT_EQ(descr, QStringLiteral("prima"));
  controllaMessaggi();
}

// ---- Absences and accounting data ----------------------------------------------------------------

TEST_F(Decodifica, TipoETotaleAssenza) {
  esegui(
      QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc) VALUES ('ZMAL', 'Malattia Z')"));
  esegui(QStringLiteral("INSERT INTO tb_per_total (fs_total_cod, fs_total_desc) VALUES ('ZT1', 'Totale Z')"));
  QString descr;
  Leggi_Id_Tipo_Assenza(d, QStringLiteral("ZMAL"), descr);
  EXPECT_EQ(descr, QStringLiteral("Malattia Z"));
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Tipo_Assenza"), kNonTrovato));
  descr.clear();
  Leggi_Id_Tipo_Assenza(d, QStringLiteral("ZXXX"), descr);
  EXPECT_EQ(descr, QString());

  Leggi_Id_Totali_Assenze(d, QStringLiteral("ZT1"), QString(), descr);
  EXPECT_EQ(descr, QStringLiteral("Totale Z"));
  // A totals type missing from its table shows its code, without a message.
  Leggi_Id_Totali_Assenze(d, QStringLiteral("ZT9"), QString(), descr);
  EXPECT_EQ(descr, QStringLiteral("ZT9"));
  controllaMessaggi();
}

TEST_F(Decodifica, GruppoEUfficioDiLiquidazione) {
  esegui(
      QStringLiteral("INSERT INTO tb_sti_cod_liq (fs_cod_liq_id, fs_cod_liq_des) VALUES ('Z1', 'Gruppo Z')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_uff_liq (fs_uff_liq_id, fs_uff_liq_des) VALUES ('Z1', 'Ufficio Z')"));
  QString descr;
  Leggi_Id_Gruppo_Liq(d, QStringLiteral("Z1"), descr);
  EXPECT_EQ(descr, QStringLiteral("Gruppo Z"));
  Leggi_Id_Uff_Liquidazione(d, QStringLiteral("Z1"), descr);
  EXPECT_EQ(descr, QStringLiteral("Ufficio Z"));

  // An empty payroll group is looked up like any code; an empty paying office is not.
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Gruppo_Liq"), kNonTrovato));
  descr = QStringLiteral("prima");
  Leggi_Id_Gruppo_Liq(d, QString(), descr);
  EXPECT_EQ(descr, QStringLiteral("prima"));
  // The two blanks replace prima with an empty text, and no expectation is registered because the
  // office lookup stays silent on them.
  Leggi_Id_Uff_Liquidazione(d, QStringLiteral("  "), descr);
  EXPECT_EQ(descr, QString());
  attendiMessaggio(errore(QStringLiteral("Leggi_Id_Uff_Liquidazione"), kNonTrovato));
  descr = QStringLiteral("prima");
  Leggi_Id_Uff_Liquidazione(d, QStringLiteral("Z9"), descr);
  EXPECT_EQ(descr, QStringLiteral("prima"));
  controllaMessaggi();
}

}  // namespace
