// The staff exchange set of the demo's exchange cases against its golden files, byte for byte, with
// checks of the files made apart from the writer (awk's field counts, line ends, dates, the IBAN
// field), read back into a database of another seed; and the small bad sets, each refused before
// anything is written.

#include "exchange/staff/esportazione.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/tracciati.h"
#include "platform/forms/host.h"
#include "prova_personale.h"
#include "support/oro_prova.h"
#include "voved/demo.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::staff;
using namespace prova_personale;

const QString Oro_Personale = QStringLiteral(BRONDAL_TEST_DATA "/staff_exchange");

voved::OpzioniDemo conScambioPersonale() {
  voved::OpzioniDemo o;
  o.scambioPersonale = true;
  return o;
}

class OroPersonale : public support::TestConAmbiente {
 protected:
  OroPersonale() : TestConAmbiente(conScambioPersonale()) {}
  void SetUp() override {
    // Only the two employees of the exchange cases are exported.
    db().execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN (?, ?)"),
                 {QString::fromLatin1(voved::kDemoScambioConIban), QString::fromLatin1(voved::kDemoScambioSenzaIban)});
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QString file(int f) const { return QDir(dir.path()).filePath(Nome_File_Personale(f)); }
  QTemporaryDir dir;
  Selezione_Personale sel;
};

// The fields of every line of a file of the set, cut at "|" (the line end removed).
QList<QStringList> campiDelFile(const QByteArray& dati) {
  QList<QStringList> righe;
  for (QByteArray riga : dati.split('\n')) {
    if (riga.isEmpty()) continue;
    if (riga.endsWith('\r')) riga.chop(1);
    righe << QString::fromLatin1(riga).split(QLatin1Char('|'));
  }
  return righe;
}

TEST_F(OroPersonale, IlSetDelDemoComeNeiFileDOro) {
  ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 2);
  // Every column that must hold a value does: no field error box.
  EXPECT_TRUE(host().messages().empty());
  for (int f = File_Anagrafe; f <= File_Assenze; ++f)
    support::confrontaOroRighe(Oro_Personale, Nome_File_Personale(f), leggiFile(file(f)));
}

TEST_F(OroPersonale, IFileControllatiFuoriDalloScrittore) {
  ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 2);
  const QString awk = QStandardPaths::findExecutable(QStringLiteral("awk"));
  ASSERT_FALSE(awk.isEmpty()) << "awk";
  const struct {
    int file;
    int campi;  // as awk counts them, the empty one after the last "|" included
    int righe;
    QList<int> date;
  } casi[] = {
      {File_Anagrafe, 42, 2, {9}},
      {File_Servizi, 44, 3, {1, 2, 3, 22, 30, 31}},
      {File_Assenze, 22, 3, {1, 2, 12, 13, 17}},
  };
  const QRegularExpression data(QStringLiteral("^([0-9]{2}/[0-9]{2}/[0-9]{4})?$"));
  for (const auto& c : casi) {
    const std::string nome = Nome_File_Personale(c.file).toStdString();
    QProcess p;
    p.start(awk, {QStringLiteral("-F|"), QStringLiteral("NF != %1 { print FNR \": \" NF } END { print \"righe \" NR }").arg(c.campi),
                  file(c.file)});
    ASSERT_TRUE(p.waitForFinished(10000)) << nome;
    EXPECT_EQ(p.exitCode(), 0) << nome;
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()), QStringLiteral("righe %1\n").arg(c.righe)) << nome;

    const QByteArray dati = leggiFile(file(c.file));
    // CR LF after every line, and neither alone anywhere.
    EXPECT_TRUE(dati.endsWith("\r\n")) << nome;
    EXPECT_EQ(dati.count('\r'), c.righe) << nome;
    EXPECT_EQ(dati.count('\n'), c.righe) << nome;
    EXPECT_EQ(dati.count("\r\n"), c.righe) << nome;
    for (const QStringList& campi : campiDelFile(dati)) {
      EXPECT_EQ(campi.size(), c.campi) << nome;
      for (int i : c.date) EXPECT_TRUE(data.match(campi.value(i)).hasMatch()) << nome << " campo " << i;
      if (c.file == File_Anagrafe) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^.{2}-.{2}-")).match(campi.value(35)).hasMatch())
            << campi.value(35).toStdString();
      }
    }
  }

  // What the cases show: the IBAN and the coordinates missing, 18.5 hours with both years and
  // the first year only, the "|" of a note written as "/", absences with and without decree,
  // protocol and reason.
  const QList<QStringList> anagrafe = campiDelFile(leggiFile(file(File_Anagrafe)));
  QStringList iban;
  for (const QStringList& a : anagrafe) iban << a.value(35);
  EXPECT_TRUE(iban.contains(QStringLiteral("  -  -"))) << iban.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(std::any_of(iban.begin(), iban.end(), [](const QString& i) {
    return QRegularExpression(QStringLiteral("^IT-[0-9]{2}-X$")).match(i).hasMatch();
  })) << iban.join(QLatin1Char(' ')).toStdString();
  QStringList ore, anni, note;
  for (const QStringList& s : campiDelFile(leggiFile(file(File_Servizi)))) {
    ore << s.value(5);
    anni << s.value(20);
    note << s.value(19);
  }
  EXPECT_TRUE(ore.contains(QStringLiteral("18.5"))) << ore.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(anni.contains(QStringLiteral("2023/2024")));
  EXPECT_TRUE(anni.contains(QStringLiteral("2024")));
  EXPECT_TRUE(note.contains(QStringLiteral("Spezzone orario / completamento su altra sede")));
  int complete = 0, spoglie = 0;
  for (const QStringList& a : campiDelFile(leggiFile(file(File_Assenze)))) {
    if (!a.value(10).isEmpty() && !a.value(11).isEmpty() && !a.value(19).isEmpty()) ++complete;
    if (a.value(10).isEmpty() && a.value(11).isEmpty() && a.value(19).isEmpty()) ++spoglie;
  }
  EXPECT_EQ(complete, 2);
  EXPECT_EQ(spoglie, 1);
}

// The golden set read back into a database of another seed, whose staff it does not know: every
// employee new, the rows as the files have them.
TEST_F(OroPersonale, IlSetDOroSiImportaInUnAltroDatabase) {
  voved::OpzioniDemo altro = conScambioPersonale();
  altro.seme += 1;
  support::AmbienteProva b(altro);
  platform::db::Connessione& dbB = b.ambiente().connessione();
  dbB.execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id IN (?, ?)"),
              {QString::fromLatin1(voved::kDemoScambioConIban), QString::fromLatin1(voved::kDemoScambioSenzaIban)});
  for (int f = File_Anagrafe; f <= File_Assenze; ++f)
    scriviFile(file(f), support::leggiOro(Oro_Personale, Nome_File_Personale(f)));
  const Set_Personale set = Leggi_Set_Personale(dir.path());
  ASSERT_TRUE(set.rifiuto.isEmpty()) << set.rifiuto.toStdString();
  Mappa_Comuni_Personale mappa;
  Import_Deciso deciso = Decidi_Import_Personale(b.ambiente(), "IMPORT", set, sel, mappa);
  ASSERT_FALSE(Scrivi_Import_Personale(b.ambiente(), deciso, mappa).has_value());
  EXPECT_EQ(deciso.nuovi, 2);

  // Exported again from there, the set is the golden one but for the employees' ids.
  QTemporaryDir di;
  QStringList nuovi;
  for (const Dipendente_Deciso& d : deciso.dipendenti) nuovi << d.id;
  dbB.execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN (?, ?)"), {nuovi.value(0), nuovi.value(1)});
  Selezione_Personale tutti;
  ASSERT_EQ(Esporta_Personale(b.ambiente(), "IMPORT", di.path(), tutti), 2);
  for (int f = File_Anagrafe; f <= File_Assenze; ++f) {
    QByteArray atteso = support::leggiOro(Oro_Personale, Nome_File_Personale(f));
    QByteArray ottenuto = leggiFile(QDir(di.path()).filePath(Nome_File_Personale(f)));
    for (const Dipendente_Deciso& d : deciso.dipendenti) {
      const QByteArray origine = d.riga->campo(1).toLatin1();
      // The ids stand first in the service and absence lines, second in the personal record.
      atteso.replace("|" + origine + "|", "|<id>|");
      atteso.replace("\n" + origine + "|", "\n<id>|");
      if (atteso.startsWith(origine + "|")) atteso.replace(0, origine.size(), "<id>");
      const QByteArray id = d.id.toLatin1();
      ottenuto.replace("|" + id + "|", "|<id>|");
      ottenuto.replace("\n" + id + "|", "\n<id>|");
      if (ottenuto.startsWith(id + "|")) ottenuto.replace(0, id.size(), "<id>");
    }
    if (f == File_Servizi) {
      // An empty amount or count of a service is stored as 0.
      QList<QByteArray> righe = atteso.split('\n');
      for (QByteArray& r : righe) {
        QList<QByteArray> campi = r.split('|');
        for (int i : {23, 24, 32, 33, 34})
          if (i < campi.size() && campi[i].isEmpty()) campi[i] = "0";
        r = campi.join('|');
      }
      atteso = righe.join('\n');
    }
    EXPECT_EQ(atteso.toStdString(), ottenuto.toStdString()) << Nome_File_Personale(f).toStdString();
  }
}

class SetCattivi : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
};

TEST_F(SetCattivi, OgniMotivoRifiutaIlSetNominandoFileRigaECampo) {
  const QString cartelle = QStringLiteral(BRONDAL_TEST_DATA "/staff_exchange/bad");
  const QString coda = QStringLiteral(".\n\rL'importazione non è stata eseguita: nessun dato è stato caricato.");
  const struct {
    const char* caso;
    QString rifiuto;  // empty: the import does not start, silently
  } casi[] = {
      {"campi_mancanti", "Errore nel file <Ana_Dip.txt> alla riga 2, campo 40: mancano dei campi (trovati 40 su 41)"},
      {"data_non_valida", "Errore nel file <Ana_Dip.txt> alla riga 1, campo 9: data non valida <31/02/1970>"},
      {"numero_non_valido", "Errore nel file <Ser_Dip.txt> alla riga 3, campo 5: numero non valido <18,5>"},
      {"codice_fiscale_mancante", "Errore nel file <Ana_Dip.txt> alla riga 2, campo 0: codice fiscale mancante"},
      {"testo_lungo", "Errore nel file <Ass_Dip.txt> alla riga 1, campo 18: testo più lungo di 250 caratteri"},
      {"riga_sola", "Errore nel file <Ana_Dip.txt> alla riga 1, campo 2: mancano dei campi (trovati 2 su 41)"},
      {"vuoto", QString()},
  };
  QStringList visti;
  for (const QString& c : QDir(cartelle).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) visti << c;
  EXPECT_EQ(visti.size(), int(std::size(casi)));
  const QStringList prima = fotografia(db());
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QTemporaryDir dir;
    QDirIterator it(cartelle + QLatin1Char('/') + QLatin1String(c.caso), QDir::Files);
    while (it.hasNext()) {
      it.next();
      ASSERT_TRUE(QFile::copy(it.filePath(), dir.filePath(it.fileName())));
    }
    const Set_Personale set = Leggi_Set_Personale(dir.path());
    if (c.rifiuto.isEmpty()) {
      EXPECT_TRUE(set.senzaAnagrafe);
      EXPECT_TRUE(set.rifiuto.isEmpty());
    } else {
      EXPECT_EQ(set.rifiuto.toStdString(), (nelPercorso(c.rifiuto, dir.path()) + coda).toStdString());
      EXPECT_TRUE(set.anagrafe.isEmpty() && set.servizi.isEmpty() && set.assenze.isEmpty());
    }
    EXPECT_EQ(fotografia(db()), prima);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), QDir(cartelle + QLatin1Char('/') + QLatin1String(c.caso)).entryList(QDir::Files).size());
  }
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
