// The Modello 770 rows of the program's demo, as the 770's readers and builders find them: the
// payees of 2013 and their CUDs, the INPS withholding rows, the family declarations and the
// settings of 2013; the tests' demo has none of them.

#include "returns/m770/costruttori_770.h"
#include "returns/m770/cud_dipendente.h"
#include "returns/m770/lavori_770.h"
#include "returns/m770/letture_770.h"
#include "returns/m770/parametri_770.h"
#include "returns/m770/parte_b.h"
#include "returns/m770/parte_c_sez1.h"
#include "returns/m770/parte_posizionale.h"
#include "returns/m770/qvstm770.h"
#include "returns/m770/record_g_familiari.h"
#include "returns/m770/record_g_inpdap.h"
#include "returns/m770/scansione_770.h"
#include "returns/parametri_anno.h"

#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"
#include "support/python_sistema.h"
#include "voved/demo.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace returns::m770;

voved::OpzioniDemo con770() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  o.modelli770 = true;
  return o;
}

class Demo770 : public support::TestConAmbiente {
 protected:
  Demo770() : TestConAmbiente(con770()) {}

  // The scan positioned on payee `id`, with the year's parameters and the control print caught.
  Scansione_770 scansione(const QString& id) {
    Scansione_770 s;
    s.Cud.Anno_Sel = QStringLiteral("2013");
    s.Cud.Id_Scuola = QStringLiteral("0001");
    s.Cud.Mese = QStringLiteral("12");
    auto rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
    EXPECT_FALSE(rs.eof()) << id.toStdString();
    if (!rs.eof())
      s.Cud.Nuovo_Dipendente(id, rs.text(QStringLiteral("fs_dip_cogn")),
                             rs.text(QStringLiteral("fs_dip_nome")));
    s.Segnala_Err = true;
    s.Riga_Chiusura = QStringLiteral("----");
    s.Operazioni.Stampa_Riga = [this](const QString& riga) { stampate << riga; };
    s.Parametri = parametri();
    return s;
  }

  Parametri_770 parametri() {
    const QString ini = prova.localIni();
    returns::Parametri_Form pf;
    const QString dm10 = returns::Sezione_Dm10(2013);
    pf[0] = platform::ini::readString(ini, dm10, QStringLiteral("Parametri_"));
    pf[1] = platform::ini::readString(ini, dm10, QStringLiteral("Comp_Ordin"));
    pf[2] = platform::ini::readString(ini, dm10, QStringLiteral("Comp_Acces"));
    pf[3] = platform::ini::readString(ini, dm10, QStringLiteral("Path_Files"));
    pf[4] = platform::ini::readString(ini, returns::Sezione_770(2013), QStringLiteral("Codici_770"));
    Parametri_770 p;
    Passa_Par_A_Variabili(pf, p);
    return p;
  }

  // The window's three jobs run as a person runs them on year 2013 and institute 0001: the
  // employees, the self-employed, the final file. Gives the final file's path.
  QString eseguiILavori() {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    shell::globali(ambiente()).Cod_Area = QStringLiteral("RET");
    shell::leggi_Parametri_Generali(ambiente());
    Lavori_770 lavori;
    Collega_Lavori_770(ambiente(), lavori);
    auto form = std::make_unique<QVSTM770>(
        ambiente(), [](int, int, returns::Parametri_Form&) { return false; }, std::move(lavori));
    QVSTM770& f = *form;
    host().showForm(std::move(form));
    f.Anno_Sel.focus();
    f.Anno_Sel.setText(QStringLiteral("2013"));
    f.Cod_In.focus();
    f.Scuola_Sel.setListIndex(0);
    EXPECT_TRUE(f.Scuola_Sel.text().startsWith(QLatin1String("0001")));
    f.Segnala_Err.setValue(0);
    // The head, the family of two declarations, the accented surname, the collaborator and the
    // payee of no category: five CUDs; the self-employed and the payee of no category: four.
    host().answerMessage(platform::mb::Ok, QStringLiteral("Sono Stati trattati n.  5 CUD dell'anno 2013"));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.Tipo_Lav(Lavoro_Autonomi).click());
    host().answerMessage(platform::mb::Ok, QStringLiteral("Sono Stati trattati n.  4 CUD dell'anno 2013"));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(f.Tipo_Lav(Lavoro_File).click());
    host().answerMessage(platform::mb::Ok, QStringLiteral("Il file per l'invio telematico è stato generato"));
    EXPECT_TRUE(f.CmdOk.click());
    return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\770\\Mod_770_2013.TXT"));
  }

  bool stampata(const QString& testo) const {
    for (const QString& r : stampate)
      if (r.contains(testo)) return true;
    return false;
  }

  QStringList stampate;
};

TEST_F(Demo770, EveryPayeeOfTheYearHasTheCudOfHisStaffRow) {
  auto rs = ambiente().connessione().query(
      QStringLiteral("SELECT fs_dip_id, fs_dip_cod_fisc, fs_dip_cogn, fs_dip_estr_amm FROM tb_cnl_dip WHERE "
                     "fs_dip_id >= ? AND fs_dip_id <= ? ORDER BY fs_dip_id"),
      {QString::fromLatin1(voved::kDemo770Primo), QString::fromLatin1(voved::kDemo770Ultimo)});
  QStringList senzaCud, daSaltare, categorie;
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("fs_dip_id"));
    categorie << (rs.isNull(QStringLiteral("fs_dip_estr_amm")) ? QStringLiteral("-")
                                                               : rs.text(QStringLiteral("fs_dip_estr_amm")));
    Scansione_770 s = scansione(id);
    int nonTrovato = 0;
    QString valore;
    Leggi_Campo_Cud_Dipendente(ambiente(), s.Cud, QStringLiteral("CF"), nonTrovato, QStringLiteral("0001"),
                               QStringLiteral("0002"), QStringLiteral("0001"), QStringLiteral("0000"),
                               QStringLiteral("0016"), valore);
    if (nonTrovato == 1) {
      senzaCud << id;
      continue;
    }
    EXPECT_EQ(valore, rs.text(QStringLiteral("fs_dip_cod_fisc"))) << id.toStdString();
    Leggi_Campo_Cud_Dipendente(ambiente(), s.Cud, QStringLiteral("AN"), nonTrovato, QStringLiteral("0001"),
                               QStringLiteral("0002"), QStringLiteral("0001"), QStringLiteral("0000"),
                               QStringLiteral("0014"), valore);
    EXPECT_EQ(valore, rs.text(QStringLiteral("fs_dip_cogn"))) << id.toStdString();
    int salta = 0;
    Verifica_Se_Da_Trattare(ambiente(), s.Cud, 9, 1, 3, salta);
    if (salta == 1) daSaltare << id;
  }
  EXPECT_EQ(categorie, (QStringList{"N", "N", "N", "N", "N", "N", "-", "S", "S", "S"}));
  EXPECT_EQ(senzaCud, QStringList{QStringLiteral("007706")});
  EXPECT_EQ(daSaltare, QStringList{QStringLiteral("007705")});
  EXPECT_EQ(ambiente()
                .connessione()
                .query(QStringLiteral("SELECT fs_dip_cogn FROM tb_cnl_dip WHERE fs_dip_id = '007703'"))
                .text(QStringLiteral("fs_dip_cogn")),
            QString::fromUtf8("CANTÙ"));
  EXPECT_TRUE(host().messages().empty());
}

// Part B: deductions that agree with field 113, that do not (and a withholding that is not the gross
// tax less the deductions), and no field 113.
TEST_F(Demo770, PartBDeductionsAgreeDisagreeOrLackField113) {
  struct Caso {
    const char* id;
    bool forzato;
    bool deviazione;
  };
  for (const Caso& caso :
       {Caso{"007701", false, false}, Caso{"007702", true, true}, Caso{"007703", true, false}}) {
    stampate.clear();
    Scansione_770 s = scansione(QString::fromLatin1(caso.id));
    QString riga;
    Prepara_Record_G_Parte_B(ambiente(), s, riga);
    EXPECT_TRUE(riga.startsWith(QLatin1String("DB001001"))) << caso.id;
    EXPECT_EQ(stampata(QStringLiteral("Il campo 113(Tot.Detrazioni) è stato forzato")), caso.forzato)
        << caso.id;
    EXPECT_EQ(stampata(QStringLiteral("è diverso dal campo 5(Rit.Irpef)")), caso.deviazione) << caso.id;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Demo770, TheFamilyOfTheLatestDeclarationAndTheEmployeeWithoutOne) {
  QStringList date;
  for (auto rs = ambiente().connessione().query(QStringLiteral(
           "SELECT fd_fam_dec FROM tb_sti_fam WHERE fs_fam_dip_id = '007702' ORDER BY fd_fam_dec"));
       !rs.eof(); rs.moveNext())
    date << rs.value(QStringLiteral("fd_fam_dec")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_EQ(date, (QStringList{"15/01/2013", "01/09/2013"}));
  Scansione_770 s = scansione(QStringLiteral("007702"));
  QString riga;
  Prepara_Record_G_Familiari(ambiente(), s, riga);
  // The spouse, the first child, then the other two children (one disabled) and the two other
  // relatives; the member not dependent takes no slot. The declaration of 01/09 counts 4 months.
  for (const char* codice :
       {"DB001701", "DB001703", "DB001704", "DB001706", "DB001713", "DB002711", "DB003712", "DB004712"})
    EXPECT_TRUE(riga.contains(QLatin1String(codice))) << codice;
  EXPECT_FALSE(riga.contains(QLatin1String("DB005")));
  EXPECT_FALSE(riga.contains(QLatin1String("DB004714")));
  EXPECT_TRUE(riga.contains(QStringLiteral("DB001703") + QStringLiteral("04").rightJustified(16)));
  EXPECT_TRUE(stampata(QStringLiteral("Il codice fiscale del Familiare non può essere nullo")));

  stampate.clear();
  Scansione_770 senza = scansione(QStringLiteral("007703"));
  riga.clear();
  Prepara_Record_G_Familiari(ambiente(), senza, riga);
  EXPECT_TRUE(riga.isEmpty());
  EXPECT_TRUE(stampata(QStringLiteral("Il Dipendente deve avere almeno un familiare a carico")));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Demo770, TheInpsRowsAndTheInpdapSections) {
  Scansione_770 s = scansione(QStringLiteral("007702"));
  std::array<double, 3> cm{};
  QString mesi;
  Calcola_Inps(ambiente(), s, cm, mesi);
  EXPECT_GT(cm[1], 20000.0);
  EXPECT_GT(cm[2], 900.0);
  // The accessory pay of March, July and November is liquidated under a code of no ordinary pay.
  EXPECT_EQ(mesi, QStringLiteral("110111011101"));

  QString riga;
  Prepara_Record_G_Parte_C_Inpdap(ambiente(), s, QStringLiteral("81245"), riga);
  EXPECT_TRUE(riga.contains(QLatin1String("DC003015")));
  EXPECT_TRUE(riga.contains(QLatin1String("DC001A19")));
  EXPECT_TRUE(stampata(QStringLiteral("Sez. 1. Il campo 19A (Cassa Prev.le) è stato impostato a <7>.")));
  EXPECT_TRUE(stampata(QStringLiteral("Sez. 2. Campo 20(Cassa Credito) rimosso")));
  EXPECT_TRUE(stampata(QStringLiteral("Sez. 2. Campo 29(Imp.Cassa Cred.) rimosso")));

  // No company number and the bodies' flags the wrong way round: rectified.
  stampate.clear();
  Scansione_770 altro = scansione(QStringLiteral("007703"));
  riga.clear();
  int fine = 0;
  Prepara_Record_G_Parte_C_Sez1(ambiente(), altro, riga, fine);
  EXPECT_TRUE(stampata(QStringLiteral("Il campo 01 (Matricola Azienda) è stato impostato a <5400012345>")));
  EXPECT_TRUE(stampata(QStringLiteral("Il campo 2 (Ente Pens.  Inps) è stato impostato a <No>")));
  EXPECT_TRUE(stampata(QStringLiteral("Il campo 3 (Ente Pens. Altro) è stato impostato a <Si>")));
  EXPECT_TRUE(host().messages().empty());
}

// The whole record G of the employee with the large family holds more fields than one record of the
// file; the collaborator's has section 2 with its months.
TEST_F(Demo770, TheRecordsOfTheEmployees) {
  const auto record = [&](const QString& id) {
    Scansione_770 s = scansione(id);
    Collega_Costruttori_770(
        ambiente(), s,
        {[] { return QStringLiteral("81245"); }, [] { return QVariant(QStringLiteral("VIA")); },
         [] { return QStringLiteral("M"); }});
    QString scritto;
    s.Operazioni.Scrive_Record_Temporanei = [&scritto](QString& r) {
      scritto = r;
      return true;
    };
    int fine = 0;
    EsaminaRecord(ambiente(), s, fine);
    return scritto;
  };
  QString grande = record(QStringLiteral("007702"));
  ASSERT_FALSE(grande.isEmpty());
  EXPECT_TRUE(grande.contains(QLatin1String("DB001601")));
  EXPECT_TRUE(grande.contains(QLatin1String("DB001603")));
  QString secondo;
  EXPECT_EQ(Prepara_Record_Campi_Posizionali(host(), grande, secondo, QStringLiteral("G"), 2,
                                             {QStringLiteral("94152430545"), QStringLiteral("01234560017")}),
            Esito_Record::Due);

  const QString collaboratore = record(QStringLiteral("007704"));
  EXPECT_TRUE(
      collaboratore.contains(QStringLiteral("DC001014") + QStringLiteral("001111111000").rightJustified(16)));
  EXPECT_TRUE(record(QStringLiteral("007705")).isEmpty());
  EXPECT_TRUE(record(QStringLiteral("007706")).isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Demo770, TheSelfEmployedPayees) {
  const auto record = [&](const QString& id) {
    Scansione_770 s = scansione(id);
    s.Dipendenti = false;
    Collega_Costruttori_770(ambiente(), s,
                            {[] { return QString(); }, [] { return QVariant(QStringLiteral("VIA ROMA 1")); },
                             [] { return QStringLiteral("M"); }});
    QString scritto;
    s.Operazioni.Scrive_Record_Temporanei = [&scritto](QString& r) {
      scritto = r;
      return true;
    };
    int fine = 0;
    EsaminaRecord(ambiente(), s, fine);
    return scritto;
  };
  const QString conRitenute = record(QStringLiteral("007708"));
  EXPECT_TRUE(conRitenute.contains(QStringLiteral("AU001019") + QStringLiteral("M").leftJustified(16)));
  EXPECT_TRUE(conRitenute.contains(QLatin1String("AU001038")));
  EXPECT_TRUE(conRitenute.contains(QLatin1String("AU001039")));
  // Paid over 5000 without withholding nor contributions: the reason becomes "A".
  const QString oltre = record(QStringLiteral("007709"));
  EXPECT_TRUE(oltre.contains(QStringLiteral("AU001019") + QStringLiteral("A").leftJustified(16)));
  EXPECT_TRUE(oltre.contains(QLatin1String("AU001024")));
  EXPECT_FALSE(oltre.contains(QLatin1String("AU001039")));
  const QString soloRitenuta = record(QStringLiteral("007710"));
  EXPECT_TRUE(soloRitenuta.contains(QLatin1String("AU001027")));
  EXPECT_FALSE(soloRitenuta.contains(QLatin1String("AU001038")));
  // The payee whose category is Null has a CUD the self-employed job reads as well.
  EXPECT_FALSE(record(QStringLiteral("007707")).isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Demo770, TheSettingsOf2013AndTheHead) {
  const Parametri_770 p = parametri();
  EXPECT_EQ(p.Par_Gen_770[0], QStringLiteral("0001"));
  EXPECT_EQ(p.Par_Gen_770[1], QString::fromLatin1(voved::kDemo770Primo));
  EXPECT_EQ(p.Par_Gen_770[2], QStringLiteral("0002"));
  EXPECT_EQ(p.Codici_Liq_770[1], QStringLiteral("0005"));
  EXPECT_EQ(p.Codici_Liq_770[13], QStringLiteral("80185250588"));
  EXPECT_EQ(p.Codici_Liq_770[15], QStringLiteral("1"));
  const QString ini = prova.localIni();
  const QString sezione = returns::Sezione_770(2013);
  EXPECT_EQ(platform::ini::readString(ini, sezione, QStringLiteral("Data_Carica")),
            QStringLiteral("01/09/2010"));
  EXPECT_EQ(platform::ini::readString(ini, sezione, QStringLiteral("Cod_Fis_Revisore_1")).size(), 16);
  EXPECT_EQ(platform::ini::readString(ini, sezione, QStringLiteral("Cod_Fis_Revisore_2")).size(), 16);
  EXPECT_EQ(platform::ini::readString(ini, sezione, QStringLiteral("Tipo_Revisore")), QStringLiteral("2"));
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal")),
            QStringLiteral("01234560017"));
  QString testo;
  // The institute's fiscal code with its right check digit.
  Leggi_Id_Scuola_Istituto(ambiente(), p.Par_Gen_770[0], testo, 2);
  EXPECT_EQ(testo, QStringLiteral("94152430545"));
  Leggi_Id_Dipendente(ambiente(), p.Par_Gen_770[1], testo, 10);
  EXPECT_FALSE(testo.isEmpty());
  Leggi_Id_Dipendente(ambiente(), p.Par_Gen_770[1], testo, 11);
  EXPECT_EQ(testo, QStringLiteral("06/1234-567"));
  EXPECT_TRUE(host().messages().empty());
}

// The window's jobs on the demo, as a person runs them: the employees, the self-employed and the
// final file, which the checker written apart from the writer passes.
TEST_F(Demo770, TheJobsOfTheWindowGiveAFileThatPassesTheChecks) {
  const QString finale = eseguiILavori();
  for (const auto& m : host().messages())
    EXPECT_FALSE(m.text.contains(QLatin1String("errore"))) << m.text.toStdString();

  QFile file(finale);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << finale.toStdString();
  const QByteArray b = file.readAll();
  QString tipi;
  for (qsizetype i = 0; i < b.size(); i += 1900) tipi += QLatin1Char(b.at(i));
  // The employee with the large family takes two records.
  EXPECT_EQ(tipi, QStringLiteral("ABGGGGGGHHHHJZ"));
  EXPECT_EQ(support::controllaConScript(
                QStringLiteral(BRONDAL_TEST_DATA "/../returns/m770_file/controlla_770.py"), finale),
            QString());
}

// A head of institute and an institute without a phone: the final file is written without a word,
// the two phones of record B blank; a missing value the record cannot do without (the head's
// surname) is still told.
TEST_F(Demo770, APhoneMissingIsWrittenBlankWithoutAMessage) {
  const Parametri_770 p = parametri();
  ambiente().connessione().execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_res_tel = NULL WHERE fs_dip_id = ?"),
                                   {p.Par_Gen_770[1]});
  ambiente().connessione().execute(QStringLiteral("UPDATE tb_usr_user SET fs_user_tel = NULL WHERE fs_user_id = ?"),
                                   {p.Par_Gen_770[0]});
  const QString finale = eseguiILavori();
  // The two counts of the CUDs and the end of the final file; nothing else.
  ASSERT_EQ(host().messages().size(), 3u);
  EXPECT_TRUE(host().messages().back().text.startsWith(
      QStringLiteral("Elaborazione Terminata con Successo. Il file per l'invio telematico è stato generato")))
      << host().messages().back().text.toStdString();
  QFile file(finale);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << finale.toStdString();
  const QByteArray b = file.readAll();
  ASSERT_GE(b.size(), 2 * 1900);
  const QByteArray recordB = b.mid(1900, 1900);
  ASSERT_EQ(recordB.at(0), 'B');
  EXPECT_EQ(recordB.mid(318 - 1, 12), QByteArray(12, ' '));   // the institute's phone
  EXPECT_EQ(recordB.mid(1674 - 1, 12), QByteArray(12, ' '));  // the head's phone
  EXPECT_EQ(support::controllaConScript(
                QStringLiteral(BRONDAL_TEST_DATA "/../returns/m770_file/controlla_770.py"), finale),
            QString());

  // The head's surname is not a value the record can do without.
  QString testo;
  ambiente().connessione().execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cogn = NULL WHERE fs_dip_id = ?"),
                                   {p.Par_Gen_770[1]});
  host().answerMessage(platform::mb::Ok, QStringLiteral("Sub Leggi_Id_Dipendente"));
  Leggi_Id_Dipendente(ambiente(), p.Par_Gen_770[1], testo, 1);
  EXPECT_EQ(testo, QString());
  EXPECT_TRUE(host().messages().back().text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Dipendente :")))
      << host().messages().back().text.toStdString();
  Leggi_Id_Dipendente(ambiente(), p.Par_Gen_770[1], testo, 11);
  EXPECT_EQ(testo, QString());
  EXPECT_EQ(host().messages().size(), 4u);
}

// The program's demo turns every option on: the 770's payees take staff codes no other option uses.
TEST(Demo770Programma, IsBuiltWithEveryOptionOfTheProgram) {
  const voved::OpzioniDemo o = voved::opzioniDemoProgramma(QDate(2025, 1, 15));
  platform::db::Connessione c;
  c.open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  ASSERT_NO_THROW(voved::creaDatabaseDemo(c, o));
  EXPECT_FALSE(
      c.query(QStringLiteral("SELECT fs_stm_dip_id FROM tb_sti_st_mod WHERE fs_stm_anno_sel = '2013'"))
          .eof());
}

class DemoDiProva : public support::TestConAmbiente {};

TEST_F(DemoDiProva, HasNoneOfThe770Rows) {
  platform::db::Connessione& c = ambiente().connessione();
  EXPECT_TRUE(
      c.query(QStringLiteral("SELECT fs_stm_dip_id FROM tb_sti_st_mod WHERE fs_stm_anno_sel = '2013'"))
          .eof());
  EXPECT_TRUE(
      c.query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_id >= ? AND fs_dip_id <= ?"),
              {QString::fromLatin1(voved::kDemo770Primo), QString::fromLatin1(voved::kDemo770Ultimo)})
          .eof());
  EXPECT_TRUE(c.query(QStringLiteral("SELECT fs_fam_dip_id FROM tb_sti_fam")).eof());
  EXPECT_TRUE(
      c.query(QStringLiteral("SELECT fs_rpir_dip_id FROM tb_sti_rsp_irit WHERE fs_rpir_anno = '2013'"))
          .eof());
  EXPECT_TRUE(
      platform::ini::readString(prova.localIni(), returns::Sezione_770(2013), QStringLiteral("Codici_770"))
          .isEmpty());
  EXPECT_EQ(c.query(QStringLiteral("SELECT fs_user_cod_fis FROM tb_usr_user WHERE fs_user_id = '0001'"))
                .value(QStringLiteral("fs_user_cod_fis"))
                .toString(),
            QStringLiteral("94152430547"));
}

}  // namespace
