#pragma once

// The month's pay of a service scaled to its weekly hours: basic salary plus IVC, IIS and RIA or
// CIA/RPD, from VOVED's pay tables, against the reference hours of the pay qualification.

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace payroll::tfr_details {

// The reference weekly hours of a qualification at a school order; none when it is blank.
std::optional<int> Leggi_Ore_Rif_Qual(const QString& id, const QString& Ord_Sc);

struct Paga_Mese {
  double Stipendio = 0;
  double IndInt = 0;
  double ImpRia = 0;
  double Ore = 0;
  std::optional<int> Ore_Rif;
};

// The pay tables of one run: the qualifications' tables read once and kept, an employee's personal
// records read once for him.
class Tabelle_Paga {
 public:
  explicit Tabelle_Paga(platform::Ambiente& ambiente) : ambiente_(ambiente) {}

  // The employee whose pieces come next: his personal records are read.
  void Dipendente(const QString& id);

  // Calcola_Retrib_Lorda_Mensile_Rap_a_Ore for a piece of year `Anno`, month `mm`, of the
  // service head `servizio` (40 characters). A missing CIA with `Incl_Ria` is told once per
  // employee, year and qualification.
  Paga_Mese Calcola(int Anno, int mm, const QString& servizio, bool Incl_Ria);

  // The single lookups, as the computation uses them.
  double Leggi_IIS(int Anno, const QString& Q);
  double Leggi_IVC(const QString& anno, const QString& mese, const QString& Q);
  // Gives false when no record holds on `DT_Ser` (yyyymmdd); Ria then keeps its value.
  bool Leggi_Stipendio_Personale(const QString& DT_Ser, double& Importo, double& Ria) const;
  double Leggi_Stipendio_Iniziale(const QString& Anno_Ser, int Ms, const QString& Q);
  // Fine 1 when the table has no such item.
  double Leggi_RIA(int& Fine, int Anno_Ser, const QString& Q, const QString& Cod_Ria);

 private:
  struct Riga_Data {
    QString data;  // yyyymmdd, or the year, or yyyymm
    double importo1 = 0;
    QVariant importo2;
  };
  struct Tabelle_Qualifica {
    std::vector<Riga_Data> iis;   // by year
    std::vector<Riga_Data> stip;  // position 1, by date
    QHash<QString, double> ivc;   // yyyymm
    std::vector<Riga_Data> cia;   // item "0063" by year and month
  };
  const Tabelle_Qualifica& qualifica(const QString& Q);
  // A personal record with its monthly amounts, rounded as they are given.
  struct Riga_Personale {
    QString data;  // yyyymmdd
    double mensile = 0;
    double riaMensile = 0;
  };
  // What a service head says of its hours, as Calcola reads them.
  struct Ore_Servizio {
    QString servizio;
    QString Q;
    double Ore = 0;
    std::optional<int> Ore_Rif;
    bool numero = true;  // false: hours that are no number, read as 0
  };

  platform::Ambiente& ambiente_;
  QString dipendente_;
  std::vector<Riga_Personale> personali_;  // by date, latest first
  // The hours of the last service head read: an employee's periods of one service follow each other.
  std::optional<Ore_Servizio> ultimeOre_;
  QHash<QString, Tabelle_Qualifica> qualifiche_;
};

}  // namespace payroll::tfr_details
