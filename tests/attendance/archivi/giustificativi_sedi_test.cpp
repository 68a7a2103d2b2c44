/*
 * Checks how absence codes (tb_peo_assb) and sites (tb_peo_sedi_brondal) are read, written, listed
 * and deleted, and how a school's codes are chosen. The tests prepare rows with plain SQL, call
 * the attendance functions on the test environment, then read the result back through the same
 * functions or with a query. Message boxes go to host(): a reply is queued before the call that
 * shows the message, and the texts shown can be read afterwards. Tests delete rows and even drop a
 * table without restoring them, so they count on the fixture for fresh data.
 */
#include "attendance/giustificativi.h"
#include "attendance/parametri_presenze.h"
#include "attendance/sedi.h"

#include "output/list_rec_tipi.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using attendance::Giustificativo;
using support::TestConAmbiente;

class Giustificativi : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
};

TEST_F(Giustificativi, LaDurataMassimaSiRileggeQualunqueSiaLaData) {
  struct Caso {
    const char* nome;
    // A QVariant, so that a case can store Null as well as a date and time.
    QVariant memorizzato;
    const char* atteso;
  };
  // Only the time of day counts, whatever date it is stored with. Midnight and Null both read as
  // an empty duration, that is, no maximum.
  const Caso casi[] = {
      {"scritta dall'editor", QDateTime(QDate(1900, 1, 1), QTime(1, 30)), "01:30"},
      {"sulla data zero", QDateTime(QDate(1899, 12, 30), QTime(7, 5)), "07:05"},
      {"data qualunque", QDateTime(QDate(2020, 3, 1), QTime(7, 5)), "07:05"},
      {"mezzanotte", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""},
      {"Null", QVariant(), ""},
  };
  for (const Caso& c : casi) {
    db().execute(QStringLiteral("UPDATE tb_peo_assb SET ft_assb_max = ? WHERE fs_assb_id = '1' AND fs_assb_doc_ata = '1'"),
                 {c.memorizzato});
    // A new object for each case, so that a duration read by the previous case cannot pass for
    // this one's.
    Giustificativo g;
    // The code is passed with blanks around it and still finds the row of '1'.
    attendance::Applica_Riga_Giustificativo(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral(" 1 ")), g);
    EXPECT_EQ(g.durata, QString::fromLatin1(c.atteso)) << c.nome;
    // Shows that the row was really read, which an empty duration alone would not prove.
    EXPECT_EQ(g.descrizione, QStringLiteral("Permesso Personale")) << c.nome;
  }
}

// A maximum duration kept as a text ("08:00:00" as SQLite's time values leave it, "8:00" or
// "07.05.00" from another program): read as the time it holds, and saved back with the same time.
TEST_F(Giustificativi, LaDurataMemorizzataComeTestoSiLeggeESiRiscrive) {
  struct Caso {
    const char* memorizzato;
    const char* atteso;
  };
  // The forms differ in the leading zero, the seconds, the separator and a date in front; each has
  // to come out as hh:mm with two-digit hours.
  const Caso casi[] = {{"08:00:00", "08:00"}, {"8:00", "08:00"}, {"01:30", "01:30"},
                       {"07.05.00", "07:05"}, {"1899-12-30 07:05:00", "07:05"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.memorizzato);
    db().execute(QStringLiteral("UPDATE tb_peo_assb SET ft_assb_max = ? WHERE fs_assb_id = '1' AND fs_assb_doc_ata = '1'"),
                 {QString::fromLatin1(c.memorizzato)});
    Giustificativo g;
    attendance::Applica_Riga_Giustificativo(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral(" 1 ")), g);
    EXPECT_EQ(g.durata, QString::fromLatin1(c.atteso));
    // The flag true asks for an update of the existing row, false for an insertion.
    ASSERT_TRUE(attendance::Scrivi_Giustificativo(ambiente(), true, g));
    Giustificativo riletto;
    attendance::Applica_Riga_Giustificativo(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral(" 1 ")),
                                            riletto);
    EXPECT_EQ(riletto.durata, QString::fromLatin1(c.atteso));
  }
  // None of the readings and writings above may have shown a message.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Giustificativi, IlCodiceDiTastiera) {
  // The result is the code padded to four characters, a hyphen and the description; a key that no
  // code holds gives an empty string.
  EXPECT_EQ(attendance::Leggi_Cod_Ril(ambiente(), 1), QStringLiteral("1   -Permesso Personale"));
  EXPECT_EQ(attendance::Leggi_Cod_Ril(ambiente(), 5), QStringLiteral("5   -Assemblea Sindacal"));
  EXPECT_EQ(attendance::Leggi_Cod_Ril(ambiente(), 77), QString());
  // 11 is held by a code of the other category, which does not count.
  EXPECT_EQ(attendance::Leggi_Cod_Ril(ambiente(), 11), QString());
  // A code does not compete with itself: key 1 belongs to code 1, so it is free for that code and
  // taken for PE08. Key 0 is accepted too, and so is 77, which no code holds.
  EXPECT_TRUE(attendance::Tastiera_Libera(ambiente(), 1, QStringLiteral("1")));
  EXPECT_FALSE(attendance::Tastiera_Libera(ambiente(), 1, QStringLiteral("PE08")));
  EXPECT_TRUE(attendance::Tastiera_Libera(ambiente(), 0, QStringLiteral("PE08")));
  EXPECT_TRUE(attendance::Tastiera_Libera(ambiente(), 77, QStringLiteral("PE08")));
}

TEST_F(Giustificativi, SalvaTutteLeTrediciColonneERilegge) {
  Giustificativo g;
  // Lower case on purpose: the code has to be stored and read back as it was typed.
  g.id = QStringLiteral("pe09");
  g.descrizione = QStringLiteral("Permesso non recuperabile");
  g.tipo = QStringLiteral("P");
  g.da_recuperare = QStringLiteral("1");
  g.tastiera = 21;
  g.durata = QStringLiteral("01:30");
  g.nota = QStringLiteral("1");
  ASSERT_TRUE(attendance::Scrivi_Giustificativo(ambiente(), false, g));
  platform::db::Recordset rs = db().query(QStringLiteral("SELECT * FROM tb_peo_assb WHERE fs_assb_id = 'pe09'"));
  ASSERT_EQ(rs.recordCount(), 1);
  // The test gives no value for the next columns, so what is found here is what the writing
  // function puts in by itself.
  EXPECT_EQ(rs.text(QStringLiteral("fs_assb_doc_ata")), QStringLiteral("1"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_assb_os")), QStringLiteral("SS"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_assb_tp_int")), QStringLiteral("0"));
  EXPECT_EQ(rs.value(QStringLiteral("fi_assb_cumul")).toInt(), 0);
  EXPECT_EQ(rs.value(QStringLiteral("fi_assb_mesi_rec")).toInt(), 0);
  EXPECT_FALSE(rs.isNull(QStringLiteral("fs_assb_sti")));
  // The duration is stored as a time on 1 January 1900, so 01:30 becomes 1900-01-01 01:30.
  EXPECT_EQ(rs.value(QStringLiteral("ft_assb_max")).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(1, 30)));
  Giustificativo letto;
  attendance::Applica_Riga_Giustificativo(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral("pe09")), letto);
  // Reading the row back has to give every field that was set before the insertion.
  EXPECT_EQ(letto.id, g.id);
  EXPECT_EQ(letto.descrizione, g.descrizione);
  EXPECT_EQ(letto.tipo, g.tipo);
  EXPECT_EQ(letto.da_recuperare, g.da_recuperare);
  EXPECT_EQ(letto.tastiera, 21);
  EXPECT_EQ(letto.durata, QStringLiteral("01:30"));
  EXPECT_EQ(letto.nota, g.nota);

  // Updated with no duration and no kind: midnight and empty text.
  g.durata = QStringLiteral("0000");
  g.tipo = QString();
  ASSERT_TRUE(attendance::Scrivi_Giustificativo(ambiente(), true, g));
  rs = db().query(QStringLiteral("SELECT * FROM tb_peo_assb WHERE fs_assb_id = 'pe09'"));
  EXPECT_EQ(rs.value(QStringLiteral("ft_assb_max")).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  EXPECT_FALSE(rs.isNull(QStringLiteral("fs_assb_tp_riga")));
  EXPECT_EQ(rs.text(QStringLiteral("fs_assb_tp_riga")), QString());
  EXPECT_TRUE(host().messages().empty());

  // An update of a code that another workstation deleted meanwhile is reported, and inserts nothing.
  db().execute(QStringLiteral("DELETE FROM tb_peo_assb WHERE fs_assb_id = 'pe09'"));
  // The reply is queued first because the message comes up inside the call that follows.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_assb"));
  EXPECT_FALSE(attendance::Scrivi_Giustificativo(ambiente(), true, g));
  // The row is still absent, so the failed update did not turn into an insertion.
  EXPECT_FALSE(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral("pe09")).trovata);
}

TEST_F(Giustificativi, UnCodiceUsatoNonSiCancellaUnoLiberoSi) {
  struct Caso {
    const char* nome;
    const char* preparazione;
    // The reason expected as the last line of the message, after the hyphen.
    const char* motivo;
  };
  // One case for each place where a code can be in use: a punch marked as an exit, an entry
  // written for an employee, and the attendance parameters.
  const Caso casi[] = {
      {"timbratura d'uscita",
       "INSERT INTO tb_peo_bdgdef (fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn) VALUES "
       "('000123', '2024-10-01', '1900-01-01 12:00:00', '0*', '7')",
       "Codice utilizzato nelle timbrature (tb_peo_bdgdef)"},
      {"scrittura del dipendente",
       "INSERT INTO tb_peo_assbdip (fs_assbdip_dip_id, fs_assbdip_id, fs_assbdip_codass) VALUES ('000123', '000001', '7')",
       "Codice utilizzato nelle scritture dei dipendenti (tb_peo_assbdip)"},
      {"parametri",
       "UPDATE tb_peo_parm_brondal SET fs_parm_cod_detr = '7'",
       "Codice indicato nei Parametri Gestione Presenze"},
  };
  // The third case updates the parameters row, so that row has to exist; otherwise the UPDATE
  // would touch nothing and code 7 would count as unused.
  attendance::Inserisci_Parametri_Presenze_Default(ambiente());
  for (const Caso& c : casi) {
    // The three uses are cleared before each case, so that the refusal and its reason can come
    // only from the row prepared next.
    db().execute(QStringLiteral("DELETE FROM tb_peo_bdgdef"));
    db().execute(QStringLiteral("DELETE FROM tb_peo_assbdip"));
    db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_cod_detr = NULL"));
    db().execute(QString::fromLatin1(c.preparazione));
    host().answerMessage(platform::mb::Ok);
    EXPECT_EQ(attendance::Cancella_Giustificativo(ambiente(), QStringLiteral("7")),
              attendance::Esito_Cancellazione_Codice::Usato)
        << c.nome;
    // Messages pile up over the cases, so the last one is the one that belongs to this case.
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Il Record <7> non può essere cancellato perchè collegato ad altre tabelle:\n\r-") +
                  QString::fromUtf8(c.motivo))
        << c.nome;
    // A refused deletion has to leave the row in place.
    EXPECT_TRUE(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral("7")).trovata) << c.nome;
  }
  // An entry punch with the same code is a module number, not a use of the code.
  db().execute(QStringLiteral("DELETE FROM tb_peo_assbdip"));
  // The last case left the code in the parameters; once that use is cleared, the deletion below
  // goes through.
  db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_cod_detr = NULL"));
  db().execute(QStringLiteral("UPDATE tb_peo_bdgdef SET fs_bdgdef_eu = '1*'"));
  EXPECT_EQ(attendance::Cancella_Giustificativo(ambiente(), QStringLiteral("7")),
            attendance::Esito_Cancellazione_Codice::Cancellato);
  EXPECT_FALSE(attendance::Leggi_Riga_Giustificativo(ambiente(), QStringLiteral("7")).trovata);
}

class Sedi : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
};

TEST_F(Sedi, IlCodiceSiRiempieDiZeri) {
  // The results are those of putting "00" in front of the trimmed text and keeping the last three
  // characters: "12" gives "0012" and then "012", while "123" comes out unchanged. Empty text
  // therefore gives "00", two characters and not three.
  const std::pair<const char*, const char*> casi[] = {{"7", "007"}, {"A", "00A"}, {" 12 ", "012"}, {"123", "123"}, {"", "00"}};
  for (const auto& [typed, atteso] : casi) EXPECT_EQ(attendance::Codice_Sede(QString::fromLatin1(typed)), QString::fromLatin1(atteso)) << typed;
}

TEST_F(Sedi, SalvaRileggeECancella) {
  // The list in braces holds the employee codes in order; its first two values go to fs_sedi_amm1
  // and fs_sedi_amm2.
  ASSERT_TRUE(attendance::Scrivi_Sede(ambiente(), false, QStringLiteral("007"), QStringLiteral("Plesso dell'Olmo"),
                                      {QString(), QStringLiteral("ZZ9999"), QString()}));
  // Blanks around the code do not matter when reading, nor when deleting further down.
  attendance::Riga_Memorizzata r = attendance::Leggi_Riga_Sede(ambiente(), QStringLiteral(" 007 "));
  ASSERT_TRUE(r.trovata);
  EXPECT_EQ(r.valore(QStringLiteral("fs_sedi_desc")).toString(), QStringLiteral("Plesso dell'Olmo"));
  // An employee code left empty is stored as one blank, neither Null nor empty text.
  EXPECT_EQ(r.valore(QStringLiteral("fs_sedi_amm1")).toString(), QStringLiteral(" "));
  EXPECT_EQ(r.valore(QStringLiteral("fs_sedi_amm2")).toString(), QStringLiteral("ZZ9999"));
  EXPECT_TRUE(r.isNull(QStringLiteral("fs_sedi_flg1")));
  // ZZ9999 was stored above although no employee has that code: writing a site does not require
  // the employee to exist, and the name lookup returns no value instead of an empty name.
  EXPECT_FALSE(attendance::Nome_Dipendente(ambiente(), QStringLiteral("ZZ9999")).has_value());

  ASSERT_TRUE(attendance::Scrivi_Sede(ambiente(), true, QStringLiteral("007"), QStringLiteral("Plesso"),
                                      {QStringLiteral("1"), QString(), QString()}));
  r = attendance::Leggi_Riga_Sede(ambiente(), QStringLiteral("007"));
  EXPECT_EQ(r.valore(QStringLiteral("fs_sedi_desc")).toString(), QStringLiteral("Plesso"));
  // The update writes the empty positions too, so the earlier ZZ9999 is replaced by a blank.
  EXPECT_EQ(r.valore(QStringLiteral("fs_sedi_amm2")).toString(), QStringLiteral(" "));

  // A second site of the same code is refused with the error message; nothing changes.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_sedi_brondal"));
  EXPECT_FALSE(attendance::Scrivi_Sede(ambiente(), false, QStringLiteral("007"), QStringLiteral("Doppio"), {}));
  EXPECT_EQ(attendance::Leggi_Riga_Sede(ambiente(), QStringLiteral("007")).valore(QStringLiteral("fs_sedi_desc")).toString(),
            QStringLiteral("Plesso"));

  ASSERT_TRUE(attendance::Cancella_Sede(ambiente(), QStringLiteral("007 ")));
  EXPECT_FALSE(attendance::Leggi_Riga_Sede(ambiente(), QStringLiteral("007")).trovata);

  // Updating a site that another workstation deleted meanwhile is reported.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_sedi_brondal"));
  // The flag true asks for an update, and with no row to change the call has to fail without
  // inserting one.
  EXPECT_FALSE(attendance::Scrivi_Sede(ambiente(), true, QStringLiteral("007"), QStringLiteral("Plesso"), {}));
  EXPECT_FALSE(attendance::Leggi_Riga_Sede(ambiente(), QStringLiteral("007")).trovata);
}

TEST_F(Sedi, IlNomeDelReferente) {
  platform::db::Recordset rs = db().query(QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip"));
  ASSERT_FALSE(rs.eof());
  // The code comes from whichever employee the test data returns first, so the test depends on no
  // particular person.
  const QString id = rs.text(QStringLiteral("fs_dip_id"));
  // The name is the surname, one blank and the first name.
  EXPECT_EQ(attendance::Nome_Dipendente(ambiente(), id),
            rs.text(QStringLiteral("fs_dip_cogn")) + QLatin1Char(' ') + rs.text(QStringLiteral("fs_dip_nome")));
}

TEST_F(Sedi, LaListaTipo11) {
  // The list is compared as a whole, so only the three rows below may be in the table.
  db().execute(QStringLiteral("DELETE FROM tb_peo_sedi_brondal"));
  db().execute(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_id, fs_sedi_desc) VALUES ('2', 'Palestra')"));
  db().execute(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_id, fs_sedi_desc) VALUES ('001', 'Sede centrale')"));
  // A code with a leading blank and no description: it sorts by its stored text, so ' 3' comes
  // before '001', yet it is shown trimmed and padded to three characters, with an empty
  // description.
  db().execute(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_id, fs_sedi_desc) VALUES (' 3', NULL)"));
  // The list types have to be registered before type 11 can be looked up.
  attendance::Registra_Liste_Presenze(ambiente());
  const output::Tipo_Lista* tipo = output::lista_record_tipi(ambiente()).trova(11);
  ASSERT_NE(tipo, nullptr);
  // The second argument has no effect on this list: any text gives all the sites.
  EXPECT_EQ(tipo->sorgente(ambiente(), QStringLiteral("qualunque")).righe,
            (QStringList{QStringLiteral("3   | "), QStringLiteral("001 | Sede centrale"), QStringLiteral("2   | Palestra")}));
  // Without its table the list comes back empty instead of failing.
  db().execute(QStringLiteral("DROP TABLE tb_peo_sedi_brondal"));
  EXPECT_TRUE(tipo->sorgente(ambiente(), {}).righe.isEmpty());
}

TEST_F(Sedi, LeScuoleDellIstituto) {
  const attendance::Scuole_Istituto s = attendance::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("0003"));
  ASSERT_FALSE(s.righe.isEmpty());
  // Checked with ASSERT because the next line uses the index to reach a row.
  ASSERT_GE(s.indice, 0);
  EXPECT_TRUE(s.righe[s.indice].startsWith(QStringLiteral("0003 - ")));
  // A code that is not among the schools gives index -1, which must not be used as a position.
  EXPECT_EQ(attendance::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("9999")).indice, -1);
}

// The main school's codes come from the first school that has a tax code, only while none is set.
TEST_F(Sedi, ICodiciDellaScuolaPrincipale) {
  // The first school's tax code is only blanks and counts as absent, so the second one is chosen
  // and its code trimmed. The third also has a tax code, which shows that the search stops at the
  // first match.
  db().execute(QStringLiteral("DELETE FROM tb_usr_user"));
  db().execute(QStringLiteral(
      "INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_fis) VALUES "
      "('0001', 'ITC', 'Sede senza codice', 'RMTD00001A', '   '), "
      "('0002', 'LS', 'Liceo', 'RMPS00002B', ' 80012345678 '), "
      "('0003', 'IPS', 'Professionale', 'RMRI00003C', '97000000001')"));
  const attendance::Scuole_Istituto scuole = attendance::Leggi_Scuole_Istituto(ambiente(), QString());
  shell::Globali vuote;
  attendance::Imposta_Codici_Scuola(vuote, scuole);
  EXPECT_EQ(vuote.Cod_Fis_Scuola, QStringLiteral("80012345678"));
  // The school's code and its type are joined with " - ".
  EXPECT_EQ(vuote.Cod_Mec_Scuola, QStringLiteral("RMPS00002B - LS"));
  shell::Globali impostate;
  // Codes that are already set have to stay as they are, although the schools read above offer
  // others.
  impostate.Cod_Fis_Scuola = QStringLiteral("11111111111");
  impostate.Cod_Mec_Scuola = QStringLiteral("RMIS00000X - IIS");
  attendance::Imposta_Codici_Scuola(impostate, scuole);
  EXPECT_EQ(impostate.Cod_Fis_Scuola, QStringLiteral("11111111111"));
  EXPECT_EQ(impostate.Cod_Mec_Scuola, QStringLiteral("RMIS00000X - IIS"));
  // Without any tax code the last school read leaves its mechanographic code, the tax code empty.
  db().execute(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = NULL"));
  shell::Globali senza;
  // The schools are read again because the list held in scuole dates from before the UPDATE.
  attendance::Imposta_Codici_Scuola(senza, attendance::Leggi_Scuole_Istituto(ambiente(), QString()));
  EXPECT_EQ(senza.Cod_Fis_Scuola, QString());
  EXPECT_EQ(senza.Cod_Mec_Scuola, QStringLiteral("RMRI00003C - IPS"));
}

}  // namespace
